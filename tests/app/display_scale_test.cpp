// The main window on screens of the common display scales: the offscreen platform runs with one
// screen for each (display_scales.json), and the window is moved from one to another.
#include "app/startup.h"
#include "resources/resource_paths.h"
#include "resources/skin_layout.h"
#include "tests/support/gui_fixture.h"
#include "tests/support/gui_test_main.h"
#include "tests/support/skin_pixels.h"
#include "ui/model_window.h"
#include "windows/main_window.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

QScreen* screen_named(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QImage drawn_picture(const char* path, int percent) {
    return QImage(percent == 100 ? QString::fromLatin1(path)
                                 : QString::fromStdString(scaled_path(path, percent)));
}

// Where `shown` holds `picture` (placed at `at`), pixel for pixel, or the first pixel that differs.
QString differs(const QImage& shown, const QImage& picture, QPoint at, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixel(at + QPoint(x, y)) != picture.pixel(x, y))
                return QStringLiteral("%1,%2").arg(at.x() + x).arg(at.y() + y);
    return {};
}

void move_to_screen(ModelWindow* window, int percent) {
    QScreen* screen = screen_named(QString::number(percent));
    QVERIFY(screen);
    window->windowHandle()->setScreen(screen);
    QCOMPARE(window->devicePixelRatioF(), percent / 100.0);
}

} // namespace

class DisplayScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.set_up(); }
    void cleanup() { fixture_.tear_down(); }

    void paints_what_was_drawn_for_the_scale_and_cuts_the_shape_by_it_data() {
        QTest::addColumn<int>("percent");
        for (const int percent : {100, 125, 150, 200})
            QTest::addRow("%d %%", percent) << percent;
    }
    void paints_what_was_drawn_for_the_scale_and_cuts_the_shape_by_it() {
        QFETCH(int, percent);
        start_up();
        ModelWindow* main = main_window();
        move_to_screen(main, percent);

        // Nothing is enlarged: the window shows as many device pixels as it covers, and where
        // no control lies over the skin they are the skin's own, and the tiles the buttons'.
        const QImage shown = main->grab().toImage();
        const QImage skin = drawn_picture(SKIN_PICTURE, percent);
        QCOMPARE(shown.size(), QSize(device(SKIN_WIDTH, percent), device(SKIN_HEIGHT, percent)));
        QCOMPARE(skin.size(), shown.size());
        const int corner = device(CORNER_RADIUS, percent);
        const QRect frame[] = {
            QRect(0, device(TITLE_STRIP_HEIGHT, percent), device(BORDER_WIDTH, percent),
                  skin.height() - device(TITLE_STRIP_HEIGHT, percent) - corner),
            QRect(corner, skin.height() - device(BORDER_WIDTH, percent), skin.width() - 2 * corner,
                  device(BORDER_WIDTH, percent)),
            device_rect(QRect(SKIN_ICON_LEFT, SKIN_ICON_TOP, SKIN_ICON_SIZE, SKIN_ICON_SIZE),
                        percent),
        };
        for (const QRect& area : frame)
            QCOMPARE(differs(shown, skin, QPoint(), area), QString());
        for (const auto& [path, left] : {std::pair(MINIMISE_NORMAL, MINIMISE_TILE_LEFT),
                                         std::pair(CLOSE_NORMAL, CLOSE_TILE_LEFT)}) {
            const QImage tile = drawn_picture(path, percent);
            const QRect button =
                device_rect(QRect(left, TILES_TOP, TILE_WIDTH, TILE_HEIGHT), percent);
            QCOMPARE(tile.size(), button.size());
            QCOMPARE(differs(shown, tile, button.topLeft(), tile.rect()), QString());
        }

        // The shape keeps exactly the pixels that are not key-coloured, in device pixels.
        const QRegion shape = main->shape_in_device_pixels();
        QCOMPARE(shape.boundingRect(), skin.rect());
        int cut = 0;
        for (int y = 0; y < skin.height(); ++y) {
            for (int x = 0; x < skin.width(); ++x) {
                const bool key = skin.pixel(x, y) == KEY;
                cut += key ? 1 : 0;
                QVERIFY2(shape.contains(QPoint(x, y)) != key,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(cut >= 32);
    }

    void back_on_a_100_percent_screen_the_shape_is_the_100_percent_one() {
        start_up();
        ModelWindow* main = main_window();
        const QRegion at_100 = main->mask();
        move_to_screen(main, 200);
        QVERIFY(main->shape_in_device_pixels() != at_100);
        move_to_screen(main, 100);
        QCOMPARE(main->shape_in_device_pixels(), at_100);
        QCOMPARE(main->mask(), at_100);
    }

  private:
    GuiFixture fixture_;
};

int main(int argc, char* argv[]) {
    return run_gui_test<DisplayScaleTest>(argc, argv);
}

#include "display_scale_test.moc"
