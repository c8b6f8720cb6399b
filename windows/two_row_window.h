#pragma once

#include "ui/window_def.h"

#include <array>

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

// The controls a row's click uses.
struct FunctionRowControls {
    Control<Kind::Button> button;
    Control<Kind::Edit> input, result;
    double (*function)(double);
};

// A two-row window's table, and its rows' controls as its handlers name them.
struct TwoRowControls {
    const char* name;
    const char* title;
    std::array<ControlDef, 10> table;
    FunctionRowControls first, second;
};

consteval FunctionRowControls function_row_controls(std::span<const ControlDef> table,
                                                    const FunctionRow& row) {
    return {control<Kind::Button>(table, row.button), control<Kind::Edit>(table, row.input),
            control<Kind::Edit>(table, row.result), row.function};
}

consteval TwoRowControls two_row_controls(const TwoRowWindow& window) {
    const FunctionRow& a = window.first;
    const FunctionRow& b = window.second;
    // clang-format off
    const std::array<ControlDef, 10> table{{
        // name       kind                    text             left top w   h   tab           spoken
        {a.button,    Kind::Button,           a.caption,       9,   23, 76, 22, NO_TAB_ORDER, OWN_TEXT,        {.default_button = true}},
        {a.input,     Kind::Edit,             "",              97,  23, 67, 21, NO_TAB_ORDER, a.input_spoken,  {.input = Input::Number}},
        {a.result,    Kind::Edit,             "",              178, 23, 77, 21, NO_TAB_ORDER, a.result_spoken, {.input = Input::ReadOnly}},
        {"透明标签1", Kind::TransparentLabel, a.input_caption, 111, 8,  38, 12, NO_TAB_ORDER, OWN_TEXT},
        {"透明标签2", Kind::TransparentLabel, "结果为",        198, 8,  38, 12, NO_TAB_ORDER, OWN_TEXT},
        {b.button,    Kind::Button,           b.caption,       9,   70, 76, 22, NO_TAB_ORDER, OWN_TEXT},
        {b.input,     Kind::Edit,             "",              97,  70, 67, 21, NO_TAB_ORDER, b.input_spoken,  {.input = Input::Number}},
        {b.result,    Kind::Edit,             "",              178, 70, 77, 21, NO_TAB_ORDER, b.result_spoken, {.input = Input::ReadOnly}},
        {"透明标签3", Kind::TransparentLabel, b.input_caption, 111, 55, 38, 12, NO_TAB_ORDER, OWN_TEXT},
        {"透明标签4", Kind::TransparentLabel, "结果为",        198, 55, 38, 12, NO_TAB_ORDER, OWN_TEXT},
    }};
    // clang-format on
    return {window.name, window.title, table, function_row_controls(table, a),
            function_row_controls(table, b)};
}

// The first row's button is the default button and its input has the focus on opening. The
// window keeps `controls`.
WindowDef two_row_window_def(const TwoRowControls& controls);
WindowDef two_row_window_def(const TwoRowControls&& controls) = delete;
