#pragma once

#include <span>

struct WindowDef;

// A calculator of the program: its button on the main window and the window that button opens.
struct Calculator {
    const char* button; // the main window's control
    const char* caption;
    int left, top; // where the button lies on the main window
    const WindowDef& (*window)();
};

// Every calculator, in the order the main window lists their buttons.
std::span<const Calculator> calculators();
