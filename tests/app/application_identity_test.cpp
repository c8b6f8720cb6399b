#include "resources/product_config.h"
#include "resources/resource_paths.h"
#include "tests/support/gui_test_main.h"

#include <QGuiApplication>
#include <QIcon>

// What the desktop learns of the program before any window shows.
class ApplicationIdentityTest : public QObject {
    Q_OBJECT

  private slots:
    // Wayland matches a window to the desktop entry installed as APP_ID.desktop.
    void names_the_installed_desktop_entry() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(ZEMBRI_APP_ID));
    }

    void carries_the_icon_at_every_size_it_ships() {
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        for (int side : {16, 32, 48, 64})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    // The largest picture is left to the icon file and the icon theme.
    void window_icon_stops_at_the_largest_window_size() {
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        for (const IconPicture& picture : ICON_PICTURES) {
            QCOMPARE(sizes.contains(QSize(picture.size, picture.size)),
                     picture.size <= LARGEST_WINDOW_ICON);
        }
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<ApplicationIdentityTest>(argc, argv);
}

#include "application_identity_test.moc"
