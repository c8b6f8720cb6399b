// Saves a PNG of the main window and of every calculator window, as they appear on screen.
#include "tools/screenshots/device_frame.h"

#include "app/application_setup.h"
#include "app/startup.h"
#include "app/window_catalogue.h"
#include "notice/program_notice_host.h"
#include "ui/model_window.h"
#include "ui/program.h"
#include "ui/program_context.h"
#include "ui/seams.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <iostream>
#include <optional>

namespace {

constexpr int FADE_WAIT_MS = 1200;
constexpr int PAINT_WAIT_MS = 300;

// The screen under the window, so the cut corners show what lies behind.
QPixmap grab_window(const ModelWindow& window) {
    QScreen* screen = window.screen();
    if (const std::optional<QRect> frame = device_frame(window))
        return screen->grabWindow(0).copy(*frame);
    const QRect area = window.frameGeometry();
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

bool save_window(ModelWindow* window, const QDir& dir) {
    const QPixmap shot = grab_window(*window);
    const QString path = dir.filePath(window->objectName() + QStringLiteral(".png"));
    const bool saved = shot.save(path);
    std::cout << (saved ? "saved " : "could not save ") << path.toStdString() << '\n';
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    configure_application();
    if (argc != 2) {
        std::cerr << "usage: zembri-screenshots DIR\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::cerr << "cannot create " << argv[1] << '\n';
        return 2;
    }
    // Offline and silent: a screenshot run must not wait for a dialog.
    program_context().part<NoticeSeams>().connection_query = [] { return false; };
    program_context().seams().message_box = [](const std::string& text, Icon,
                                               const std::string& title) {
        std::cerr << "message box: " << title << ": " << text << '\n';
    };

    start_up();
    QTest::qWait(FADE_WAIT_MS);
    bool ok = save_window(main_window(), dir);
    for (std::string_view name : window_names()) {
        if (name == MAIN_WINDOW_NAME)
            continue;
        ModelWindow* window = load_window_named(name);
        QTest::qWait(PAINT_WAIT_MS);
        ok = save_window(window, dir) && ok;
        window->close();
        QTest::qWait(PAINT_WAIT_MS);
    }
    program::end_program(0);
    return ok ? 0 : 1;
}
