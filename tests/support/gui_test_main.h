#pragma once

#include "app/application_setup.h"

#include <QApplication>
#include <QTest>

// Runs a Qt Test class inside a QApplication set up as the program sets up its own.
template <class TestClass> int run_gui_test(int argc, char* argv[]) {
    use_offscreen_without_display();
    QApplication application(argc, argv);
    configure_application();
    TestClass test;
    return QTest::qExec(&test, argc, argv);
}
