#include "resource_files.h"
#include "resources/resource_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const char* const SCALED_PICTURES[] = {SKIN_PICTURE,     MINIMISE_NORMAL, MINIMISE_HOT,
                                       MINIMISE_PRESSED, CLOSE_NORMAL,    CLOSE_HOT,
                                       CLOSE_PRESSED};

// The picture files under `root`, as paths within it, sorted.
QStringList pictures_under(const QString& root) {
    QStringList files;
    QDirIterator it(root, {"*.bmp", "*.png", "*.ico"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(root).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// Every picture a file holds, one per size in the icon file, as 8-bit ARGB.
QList<QImage> decoded(const QString& path) {
    QImageReader reader(path);
    QList<QImage> pictures;
    for (int i = 0; i < std::max(reader.imageCount(), 1); ++i) {
        reader.jumpToImage(i);
        pictures << reader.read().convertToFormat(QImage::Format_ARGB32);
    }
    return pictures;
}

// A change to the drawing code must come with the regenerated files, and the other way round.
// Pixels are compared, not bytes: another zlib may pack the same pixels differently.
TEST(CommittedFiles, HoldThePixelsOfAFreshRunOfTheGenerator) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ZEMBRI_ASSETS_GENERATOR), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList committed = pictures_under(QStringLiteral(ZEMBRI_RESOURCE_DIR));
    ASSERT_EQ(pictures_under(out.path()), committed);
    for (const QString& name : committed) {
        SCOPED_TRACE(name.toStdString());
        const QList<QImage> fresh = decoded(out.filePath(name));
        ASSERT_FALSE(fresh.contains(QImage()));
        EXPECT_TRUE(fresh == decoded(committed_path(name)))
            << "regenerate: zembri-assets " << ZEMBRI_RESOURCE_DIR;
    }
}

TEST(CommittedFiles, CompiledInAsQtResources) {
    std::vector<std::string> paths(std::begin(SCALED_PICTURES), std::end(SCALED_PICTURES));
    for (const int percent : PICTURE_SCALES) {
        for (const char* path : SCALED_PICTURES) {
            paths.push_back(scaled_path(path, percent));
        }
    }
    for (const IconPicture& icon : ICON_PICTURES) {
        paths.emplace_back(icon.path);
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        QFile resource(QString::fromStdString(path));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        const QByteArray committed = committed_file(resource_file(path));
        ASSERT_FALSE(committed.isEmpty());
        EXPECT_TRUE(resource.readAll() == committed);
        // zlib's decoder is paged in for the PNG pictures anyway; zstd's would be for these alone.
        EXPECT_NE(QResource(QString::fromStdString(path)).compressionAlgorithm(),
                  QResource::ZstdCompression);
    }
}

} // namespace
