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

    // The window icon carries every picture up to the largest window size, and leaves the larger
    // ones to the icon file and the icon theme.
    void window_icon_carries_every_size_up_to_the_largest_window_size() {
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        for (const IconPicture& picture : ICON_PICTURES) {
            QVERIFY2(sizes.contains(QSize(picture.size, picture.size)) ==
                         (picture.size <= LARGEST_WINDOW_ICON),
                     qPrintable(QString::number(picture.size)));
        }
    }
};

int main(int argc, char* argv[]) {
    return run_gui_test<ApplicationIdentityTest>(argc, argv);
}

#include "application_identity_test.moc"
