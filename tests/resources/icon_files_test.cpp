/*
 * Checks the committed icon artwork, both as single PNG files and as the frames of one ICO file.
 * ICON_PICTURES drives the tests: its sizes name the PNG files, and its order must be the order of
 * the entries in the ICO directory. The ICO is examined first as raw bytes through the offset
 * readers, then decoded by Qt and compared with the PNGs, so a wrong directory field shows up even
 * if Qt would still open the file.
 */
#include "resource_files.h"
#include "resources/resource_paths.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Sizes fixed by the ICO format: a 6-byte header, then one 16-byte entry per image, so entry i
// starts at 6 + 16 * i.
constexpr qsizetype ICONDIR_SIZE = 6;
constexpr qsizetype ICONDIRENTRY_SIZE = 16;
constexpr int ICON_COUNT = static_cast<int>(std::size(ICON_PICTURES));
// Frames from this size up are PNG files; smaller ones are DIBs, which every reader knows.
constexpr int SMALLEST_PNG_FRAME = 64;
const QByteArray PNG_SIGNATURE("\x89PNG\r\n\x1a\n", 8);

QImage icon_png(int size) {
    return QImage(committed_path(QStringLiteral("icon-%1.png").arg(size)));
}

TEST(IconFiles, PngsAreSquareWithTransparentCornersAndAnOpaqueMiddle) {
    for (const IconPicture& picture : ICON_PICTURES) {
        const int size = picture.size;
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
                // Adds 1 for a pixel that is neither clear nor solid; a hard-edged cut-out would
                // leave the count at 0.
                partly_transparent += alpha > 0 && alpha < 255;
            }
        }
        EXPECT_GT(partly_transparent, 0) << "smoothed edges";
    }
}

// Stored uncompressed, the pixels alone would take four bytes each.
TEST(IconFiles, PngsAreCompressed) {
    for (const IconPicture& picture : ICON_PICTURES) {
        SCOPED_TRACE(picture.size);
        const QByteArray png = committed_file(QStringLiteral("icon-%1.png").arg(picture.size));
        ASSERT_TRUE(png.startsWith(PNG_SIGNATURE));
        // The limit is three quarters of the raw pixels: for size 16, 768 bytes out of 1024.
        EXPECT_LT(png.size(), picture.size * picture.size * 4 * 3 / 4);
    }
}

TEST(IconFiles, CompiledInPathsNameTheirSizes) {
    for (const IconPicture& picture : ICON_PICTURES) {
        EXPECT_EQ(QImage(picture.path).size(), QSize(picture.size, picture.size)) << picture.path;
    }
}

TEST(IconFiles, IcoDirectoryListsEvery32BitFrame) {
    const QByteArray ico = committed_file(ICON_FILE);
    // Has to come before ico[entry] below, which is read without the bounds check that u16_at and
    // u32_at make.
    ASSERT_GE(ico.size(), ICONDIR_SIZE + ICON_COUNT * ICONDIRENTRY_SIZE);
    EXPECT_EQ(u16_at(ico, 0), 0u);
    EXPECT_EQ(u16_at(ico, 2), 1u) << "icon, not cursor";
    ASSERT_EQ(u16_at(ico, 4), static_cast<std::uint32_t>(ICON_COUNT));
    // Runs along the file: the first image must follow the directory directly, and each next one
    // must start where the last ended.
    qsizetype expected_offset = ICONDIR_SIZE + ICON_COUNT * ICONDIRENTRY_SIZE;
    for (int i = 0; i < ICON_COUNT; ++i) {
        const int size = ICON_PICTURES[i].size;
        SCOPED_TRACE(size);
        const qsizetype entry = ICONDIR_SIZE + i * ICONDIRENTRY_SIZE;
        // 0 stands for 256.
        EXPECT_EQ(static_cast<unsigned char>(ico[entry]), size % 256);
        EXPECT_EQ(static_cast<unsigned char>(ico[entry + 1]), size % 256);
        EXPECT_EQ(u16_at(ico, entry + 6), 32u) << "bits per pixel";
        const qsizetype length = u32_at(ico, entry + 8);
        EXPECT_EQ(u32_at(ico, entry + 12), expected_offset);
        expected_offset += length;
    }
    EXPECT_EQ(expected_offset, ico.size()) << "entries fill the file";
}

TEST(IconFiles, LargeIcoFramesAreThePngFilesAndSmallOnesDibs) {
    const QByteArray ico = committed_file(ICON_FILE);
    for (int i = 0; i < ICON_COUNT; ++i) {
        const int size = ICON_PICTURES[i].size;
        SCOPED_TRACE(size);
        const qsizetype entry = ICONDIR_SIZE + i * ICONDIRENTRY_SIZE;
        // If the entry points past the end of the file, mid() returns fewer bytes, and u32_at then
        // gives 0xFFFFFFFF, which matches no expected field.
        const QByteArray frame = ico.mid(u32_at(ico, entry + 12), u32_at(ico, entry + 8));
        if (size >= SMALLEST_PNG_FRAME) {
            EXPECT_TRUE(frame == committed_file(QStringLiteral("icon-%1.png").arg(size)));
        } else {
            EXPECT_EQ(u32_at(frame, 0), 40u) << "BITMAPINFOHEADER";
            EXPECT_EQ(i32_at(frame, 4), size);
            // A DIB in an icon counts its colour rows and mask rows together: size 16 is stored
            // with height 32.
            EXPECT_EQ(i32_at(frame, 8), 2 * size) << "colour and mask rows";
        }
    }
}

TEST(IconFiles, IcoImagesEqualThePngsPixelForPixel) {
    QImageReader reader(committed_path(ICON_FILE), "ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    // Frames are matched to ICON_PICTURES by index, so the counts must agree before the loop.
    ASSERT_EQ(reader.imageCount(), ICON_COUNT);
    for (int i = 0; i < ICON_COUNT; ++i) {
        const int size = ICON_PICTURES[i].size;
        SCOPED_TRACE(size);
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage entry = reader.read();
        ASSERT_FALSE(entry.isNull()) << reader.errorString().toStdString();
        // Qt's icon reader premultiplies: compare both that way.
        EXPECT_TRUE(entry.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                    icon_png(size).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

} // namespace
