#include "resource_files.h"
#include "resources/resource_paths.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

constexpr int ICON_SIZES[] = {16, 32, 48, 128};

QImage icon_png(int size) {
    return QImage(committed_path(QStringLiteral("icon-%1.png").arg(size)));
}

TEST(IconFiles, PngsAreSquareWithTransparentCornersAndAnOpaqueMiddle) {
    for (const int size : ICON_SIZES) {
        SCOPED_TRACE(size);
        const QImage icon = icon_png(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        const int last = size - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        int partly_transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(icon.pixel(x, y));
                partly_transparent += alpha > 0 && alpha < 255;
            }
        }
        EXPECT_GT(partly_transparent, 0) << "smoothed edges";
    }
}

TEST(IconFiles, CompiledInPathsNameTheirSizes) {
    const char* const paths[] = {ICON_16, ICON_32, ICON_48, ICON_128};
    for (std::size_t i = 0; i < std::size(ICON_SIZES); ++i) {
        EXPECT_EQ(QImage(paths[i]).size(), QSize(ICON_SIZES[i], ICON_SIZES[i])) << paths[i];
    }
}

TEST(IconFiles, IcoDirectoryListsFour32BitEntries) {
    const QByteArray ico = committed_file("zembri.ico");
    ASSERT_GE(ico.size(), 6 + 4 * 16);
    EXPECT_EQ(u16_at(ico, 0), 0u);
    EXPECT_EQ(u16_at(ico, 2), 1u) << "icon, not cursor";
    ASSERT_EQ(u16_at(ico, 4), 4u);
    qsizetype expected_offset = 6 + 4 * 16;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ICON_SIZES[i]);
        const qsizetype entry = 6 + i * 16;
        EXPECT_EQ(static_cast<unsigned char>(ico[entry]), ICON_SIZES[i]);
        EXPECT_EQ(static_cast<unsigned char>(ico[entry + 1]), ICON_SIZES[i]);
        EXPECT_EQ(u16_at(ico, entry + 6), 32u) << "bits per pixel";
        const qsizetype size = u32_at(ico, entry + 8);
        EXPECT_EQ(u32_at(ico, entry + 12), expected_offset);
        expected_offset += size;
    }
    EXPECT_EQ(expected_offset, ico.size()) << "entries fill the file";
}

TEST(IconFiles, IcoImagesEqualThePngsPixelForPixel) {
    QImageReader reader(committed_path("zembri.ico"), "ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    ASSERT_EQ(reader.imageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(ICON_SIZES[i]);
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage entry = reader.read();
        ASSERT_FALSE(entry.isNull()) << reader.errorString().toStdString();
        // Qt's icon reader premultiplies: compare both that way.
        EXPECT_TRUE(entry.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    icon_png(ICON_SIZES[i]).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

} // namespace
