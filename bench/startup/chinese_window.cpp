// The fair yardstick of the start-up benchmark: a bare Qt Widgets program with a Chinese title
// and ten Chinese captions (fair_window.h).
#include "fair_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    build_fair_window(window);
    window.show();
    return QApplication::exec();
}
