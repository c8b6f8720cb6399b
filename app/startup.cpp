// The start-up, in order:
//  1. The scoring window's sheet of marks is created, and the clean-up that releases it at the
//     end of the program is registered (windows/scores_window).
//  2. The first version check runs before any window exists, so a message it shows comes first
//     (notice/update_check, through the program's notice host).
//  3. The main window is loaded: its created handler shows it fully transparent (windows/
//     main_window). Then the event loop runs until the main window is gone, and the program
//     ends with code 0.
//  4. 时钟1 ticks 500 ms after the load and fades the window in, step by step.
//  5. The end of the fade starts 时钟2; its tick a second later runs the second version check
//     and then points the hidden page view at the product page.
#include "app/startup.h"

#include "app/window_catalogue.h"
#include "notice/program_notice_host.h"
#include "notice/update_check.h"
#include "ui/model_window.h"
#include "windows/main_window.h"
#include "windows/scores_window.h"

#include <QApplication>

void start_up() {
    create_score_sheet();
    ProgramNoticeHost notice;
    check_for_update(notice, FIRST_NOTICE_PATH, BUILT_IN_VERSION);
    load_window_named(MAIN_WINDOW_NAME);
}

int run_program() {
    start_up();
    int code = 0;
    // The main window may already be gone: start-up processes events.
    if (ModelWindow* main = main_window()) {
        QObject::connect(main, &QObject::destroyed, qApp, &QCoreApplication::quit);
        code = QApplication::exec();
    }
    release_score_sheet();
    return code;
}
