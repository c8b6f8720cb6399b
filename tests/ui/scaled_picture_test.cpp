/*
 * Checks which picture the skin gives at a display scale: the drawn one where it exists, otherwise
 * a resampled one whose key-coloured corners stay exact. It also checks the mapping of device
 * pixels to the larger logical pixels that cover them, and what comes of missing files. The
 * expected sizes and corners are worked out from the skin's layout constants.
 */
#include "resources/resource_paths.h"
#include "resources/skin_layout.h"
#include "tests/support/gui_test_main.h"
#include "ui/scaled_picture.h"

#include <QTest>

namespace {

constexpr QRgb KEY = qRgb(KEY_COLOUR.red, KEY_COLOUR.green, KEY_COLOUR.blue);

ScaledPicture skin() {
    return scaled_picture(SKIN_PICTURE, PICTURE_SCALES, scaled_path, KEY);
}

} // namespace

class ScaledPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void a_scale_it_was_drawn_for_gives_that_picture_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("path");
        QTest::newRow("100 %") << 1.0 << SKIN_PICTURE;
        for (const int percent : PICTURE_SCALES)
            QTest::addRow("%d %%", percent)
                << percent / 100.0 << QString::fromStdString(scaled_path(SKIN_PICTURE, percent));
    }
    void a_scale_it_was_drawn_for_gives_that_picture() {
        QFETCH(qreal, ratio);
        QFETCH(QString, path);
        // Both sides are brought to one format without alpha, so only the colours are compared.
        QCOMPARE(skin().at(ratio).convertToFormat(QImage::Format_RGB32),
                 QImage(path).convertToFormat(QImage::Format_RGB32));
    }

    // Between the scales drawn for, a larger picture is scaled down; the key colour stays in
    // the corners and does not bleed into the frame beside it.
    void other_scales_are_resampled_keeping_the_key_data() {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.1, 1.4, 2.25, 3.5})
            QTest::addRow("%g", ratio) << ratio;
    }
    void other_scales_are_resampled_keeping_the_key() {
        QFETCH(qreal, ratio);
        const QImage picture = skin().at(ratio);
        QCOMPARE(picture.size(), QSize(qRound(SKIN_WIDTH * ratio), qRound(SKIN_HEIGHT * ratio)));
        const int last_x = picture.width() - 1;
        const int last_y = picture.height() - 1;
        // The rounded corner grows with the scale, so the squares searched below do too.
        const int corner = qRound(CORNER_RADIUS * ratio);
        int keyed = 0;
        for (const QPoint origin :
             {QPoint(0, 0), QPoint(last_x - corner, 0), QPoint(0, last_y - corner),
              QPoint(last_x - corner, last_y - corner)}) {
            for (int y = origin.y(); y <= origin.y() + corner; ++y) {
                for (int x = origin.x(); x <= origin.x() + corner; ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    // A pixel must be the exact key colour or belong to the frame; a blend of the
                    // two would be neither keyed out nor a proper frame colour.
                    keyed += pixel == KEY ? 1 : 0;
                    // The frame is blue, grey and white: green never outweighs blue there.
                    QVERIFY2(pixel == KEY || qGreen(pixel) <= qBlue(pixel),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        for (const QPoint corner_pixel :
             {QPoint(0, 0), QPoint(last_x, 0), QPoint(0, last_y), QPoint(last_x, last_y)})
            QCOMPARE(picture.pixel(corner_pixel), KEY);
        // A lower bound over the four corners together, six pixels each on average, as the exact
        // number varies with the scale.
        QVERIFY(keyed >= 4 * 6);
        // The shape without its key pixels must still reach all four sides: the corners are cut,
        // not a whole edge row or column.
        QCOMPARE(shape_of(picture, KEY).boundingRect(), picture.rect());
    }

    // Device coordinates are divided by the ratio, the start rounded down and the end rounded up.
    // At 150 %, device pixel 2 covers 1.33 to 2 and lies in pixel 1, while device pixel 1 covers
    // 0.67 to 1.33 and touches pixels 0 and 1. At 125 %, three device rows reach 2.4 and so need
    // three pixels.
    void covering_pixels_hold_every_device_pixel_data() {
        QTest::addColumn<QRegion>("device_region");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QRegion>("pixels");
        QTest::newRow("whole pixels at 100 %") << QRegion(3, 4, 5, 6) << 1.0 << QRegion(3, 4, 5, 6);
        QTest::newRow("two device pixels a pixel")
            << QRegion(2, 2, 4, 2) << 2.0 << QRegion(1, 1, 2, 1);
        QTest::newRow("a part of a pixel counts")
            << QRegion(3, 0, 1, 1) << 2.0 << QRegion(1, 0, 1, 1);
        QTest::newRow("inside one pixel at 150 %")
            << QRegion(2, 2, 1, 1) << 1.5 << QRegion(1, 1, 1, 1);
        QTest::newRow("straddling two pixels at 150 %")
            << QRegion(1, 1, 1, 1) << 1.5 << QRegion(0, 0, 2, 2);
        QTest::newRow("spanning at 125 %") << QRegion(0, 0, 5, 3) << 1.25 << QRegion(0, 0, 4, 3);
    }
    void covering_pixels_hold_every_device_pixel() {
        QFETCH(QRegion, device_region);
        QFETCH(qreal, ratio);
        QFETCH(QRegion, pixels);
        QCOMPARE(covering_pixels(device_region, ratio), pixels);
    }

    void no_pictures_or_missing_files_give_empty_pictures() {
        QVERIFY(ScaledPicture().isNull());
        QVERIFY(ScaledPicture().at(2).isNull());
        // With no other scales listed there is no path to derive, so the path function may be
        // null.
        const ScaledPicture missing = scaled_picture(":/no_such_picture.bmp", {}, nullptr);
        // isNull() tells whether a picture was named at all; that its file cannot be read shows
        // when at() returns an empty image.
        QVERIFY(!missing.isNull());
        QVERIFY(missing.at(1).isNull());
        QVERIFY(missing.at(2).isNull());
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<ScaledPictureTest>(argc, argv);
}

#include "scaled_picture_test.moc"
