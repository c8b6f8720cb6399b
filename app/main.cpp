#include "app/application_setup.h"
#include "app/running_marker.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const RunningMarker running;
    QApplication application(argc, argv);
    configure_application();
    return run_program();
}
