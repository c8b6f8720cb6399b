#include "app/application_setup.h"

#include "app/platform_fonts.h"

#include "resources/product_config.h"
#include "resources/resource_paths.h"
#include "ui/picture.h"
#include "ui/window_accessibility.h"

#include <QApplication>
#include <QIcon>
#include <QNetworkProxyFactory>
#include <QTranslator>

namespace {

QtMessageHandler previous_handler = nullptr;

void drop_unsupported_feature_warnings(QtMsgType type, const QMessageLogContext& context,
                                       const QString& text) {
    if (text.contains(QStringLiteral("does not support setting window masks")))
        return;
    previous_handler(type, context, text);
}

} // namespace

void configure_application() {
    // The interface is Chinese only, so Qt's own buttons and menus are too, on any system.
    static QTranslator qt_texts;
    if (qt_texts.load(QString::fromLatin1(QT_CATALOGUE)))
        QCoreApplication::installTranslator(&qt_texts);
    else
        qWarning("Qt's Chinese texts are missing from the program's resources");
    install_window_accessibility();
    // Fusion follows the desktop's palette and draws alike on every platform plugin, the tests'
    // offscreen one included.
    QApplication::setStyle(QStringLiteral("Fusion"));

    // The main window's life, not the last visible window, decides when the program ends: a
    // message box closed while every window is hidden must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    use_platform_fonts();

    // The version check and the page view reach the web the way the system's browser does.
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    QIcon icon;
    for (const IconPicture& picture : ICON_PICTURES) {
        if (picture.size <= LARGEST_WINDOW_ICON)
            icon.addPixmap(load_picture(picture.path));
    }
    QApplication::setWindowIcon(icon);
    // Wayland desktops match the window to its desktop entry, and so to its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEMBRI_APP_ID));
}

void use_offscreen_without_display() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void drop_offscreen_warnings() {
    previous_handler = qInstallMessageHandler(drop_unsupported_feature_warnings);
}
