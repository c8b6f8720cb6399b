#pragma once

#include "ui/window_def.h"

// Two rows of button, input and result with a caption over each box. Three windows share this
// geometry and differ only in their names, texts and functions.
struct FunctionRow {
    const char* button;
    const char* caption;
    const char* input;
    const char* input_caption;
    const char* input_spoken; // what the input is for, announced by screen readers
    const char* result;
    const char* result_spoken;
    double (*function)(double);
};

struct TwoRowWindow {
    const char* name;
    const char* title;
    FunctionRow first, second;
};

// The first row's button is the default button and its input has the focus on opening.
WindowDef two_row_window_def(const TwoRowWindow& window);
