#include "resource_files.h"
#include "resources/resource_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include <gtest/gtest.h>

namespace {

const QStringList GENERATED_FILES = {
    "close_hot.bmp", "close_normal.bmp", "close_pressed.bmp", "icon-128.png", "icon-16.png",
    "icon-20.png",   "icon-24.png",      "icon-256.png",      "icon-28.png",  "icon-32.png",
    "icon-40.png",   "icon-48.png",      "icon-56.png",       "icon-64.png",  "icon-96.png",
    "min_hot.bmp",   "min_normal.bmp",   "min_pressed.bmp",   "skin.bmp",     "zembri.ico",
};

// A change to the drawing code must come with the regenerated files, and the other way round.
TEST(CommittedFiles, EqualAFreshRunOfTheGenerator) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(ZEMBRI_ASSETS_GENERATOR), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name), GENERATED_FILES);
    for (const QString& name : GENERATED_FILES) {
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
    std::vector<const char*> paths = {SKIN_PICTURE, MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED,
                                      CLOSE_NORMAL, CLOSE_HOT,       CLOSE_PRESSED};
    for (const IconPicture& icon : ICON_PICTURES) {
        paths.push_back(icon.path);
    }
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        QFile resource(path);
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        const QByteArray committed = committed_file(QFileInfo(path).fileName());
        ASSERT_FALSE(committed.isEmpty());
        EXPECT_TRUE(resource.readAll() == committed);
    }
}

} // namespace
