#include "app/application_setup.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    configure_application();
    return run_program();
}
