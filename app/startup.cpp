#include "app/startup.h"

#include "app/model_window.h"
#include "app/program.h"
#include "app/window_catalogue.h"
#include "notice/update_check.h"
#include "windows/score_list.h"

#include <QApplication>

void start_up() {
    create_score_list();
    program::register_cleanup(release_score_list);
    check_for_update(notice_address(FIRST_NOTICE_PATH), BUILT_IN_VERSION);
    program::load_window(MAIN_WINDOW_NAME);
}

int run_program() {
    start_up();
    ModelWindow* main = program::main_window();
    if (!main)
        return 0;
    QObject::connect(main, &QObject::destroyed, qApp, &QCoreApplication::quit);
    const int code = QApplication::exec();
    program::run_cleanups();
    return code;
}
