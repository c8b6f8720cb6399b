// The yardstick of the start-up benchmark: a Qt Widgets program that does nothing but show an
// empty window of the main window's size.
#include "resources/skin_layout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(SKIN_WIDTH, SKIN_HEIGHT);
    window.show();
    return QApplication::exec();
}
