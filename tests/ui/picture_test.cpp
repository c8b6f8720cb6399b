#include "resources/resource_paths.h"
#include "resources/skin_layout.h"
#include "tests/support/gui_test_main.h"
#include "ui/picture.h"

#include <QTest>

class PictureTest : public QObject {
    Q_OBJECT

  private slots:
    void reads_every_compiled_in_picture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("skin") << SKIN_PICTURE << QSize(SKIN_WIDTH, SKIN_HEIGHT);
        for (const char* tile : {MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED, CLOSE_NORMAL,
                                 CLOSE_HOT, CLOSE_PRESSED})
            QTest::newRow(tile) << tile << QSize(TILE_WIDTH, TILE_HEIGHT);
        for (const IconPicture& icon : ICON_PICTURES)
            QTest::newRow(icon.path) << icon.path << QSize(icon.size, icon.size);
    }
    void reads_every_compiled_in_picture() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(load_picture(path.toUtf8().constData()).size(), size);
    }

    void a_missing_picture_is_empty() { QVERIFY(load_picture(":/no_such_picture.bmp").isNull()); }
};

int main(int argc, char* argv[]) {
    return run_gui_test<PictureTest>(argc, argv);
}

#include "picture_test.moc"
