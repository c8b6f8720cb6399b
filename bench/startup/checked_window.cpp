// The fair yardstick with the program's own first version check before its window, as the
// program does it: the network and D-Bus libraries it loads and the query it makes. The program's
// distance from this floor is what its own windows, pictures and texts cost.
#include "fair_window.h"

#include "notice/program_notice_host.h"
#include "notice/update_check.h"

#include <QApplication>
#include <QNetworkProxyFactory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    ProgramNoticeHost notice;
    check_for_update(notice, FIRST_NOTICE_PATH, BUILT_IN_VERSION);
    QWidget window;
    build_fair_window(window);
    window.show();
    return QApplication::exec();
}
