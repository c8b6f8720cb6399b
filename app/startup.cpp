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
    // Before any window exists, so that a message it shows comes first.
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
