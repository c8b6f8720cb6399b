#pragma once

#include "windows/calculator_buttons.h"

#include <span>

struct WindowDef;

// A calculator of the program: its button on the main window and the window that button opens.
struct Calculator {
    const CalculatorButton& button;
    const WindowDef& (*window)();
};

// Every calculator, in the order the main window lists their buttons.
std::span<const Calculator> calculators();
