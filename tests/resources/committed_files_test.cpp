#include "resource_files.h"
#include "resources/resource_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const char* const SCALED_PICTURES[] = {SKIN_PICTURE,     MINIMISE_NORMAL, MINIMISE_HOT,
                                       MINIMISE_PRESSED, CLOSE_NORMAL,    CLOSE_HOT,
                                       CLOSE_PRESSED};

// Paths within the resources folder, sorted.
QStringList generated_files() {
    QStringList files = {
        "close_hot.bmp", "close_normal.bmp", "close_pressed.bmp", "icon-128.png", "icon-16.png",
        "icon-20.png",   "icon-24.png",      "icon-256.png",      "icon-28.png",  "icon-32.png",
        "icon-40.png",   "icon-48.png",      "icon-56.png",       "icon-64.png",  "icon-96.png",
        "min_hot.bmp",   "min_normal.bmp",   "min_pressed.bmp",   "skin.bmp",     "zembri.ico",
    };
    for (const int percent : PICTURE_SCALES) {
        for (const char* path : SCALED_PICTURES) {
            files << QString::fromStdString(
                scaled_path(QFileInfo(path).fileName().toStdString(), percent));
        }
    }
    files.sort();
    return files;
}

QStringList files_under(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(root).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// A change to the drawing code must come with the regenerated files, and the other way round.
TEST(CommittedFiles, EqualAFreshRunOfTheGenerator) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ZEMBRI_ASSETS_GENERATOR), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList expected = generated_files();
    EXPECT_EQ(files_under(out.path()), expected);
    for (const QString& name : expected) {
        SCOPED_TRACE(name.toStdString());
        QFile fresh(out.filePath(name));
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
        const QByteArray committed = committed_file(name);
        ASSERT_FALSE(committed.isEmpty());
        EXPECT_TRUE(fresh.readAll() == committed)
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
        // Resource paths are the committed files' paths behind ":/".
        const QByteArray committed = committed_file(QString::fromStdString(path.substr(2)));
        ASSERT_FALSE(committed.isEmpty());
        EXPECT_TRUE(resource.readAll() == committed);
        // zlib's decoder is paged in for the PNG pictures anyway; zstd's would be for these alone.
        EXPECT_NE(QResource(QString::fromStdString(path)).compressionAlgorithm(),
                  QResource::ZstdCompression);
    }
}

} // namespace
