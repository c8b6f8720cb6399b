#pragma once

// The main window's buttons of the calculators, in the order it lists them, and the size of its
// text buttons. Plain data without Qt or the program, so that the start-up benchmark's fair floor
// lays out the same buttons without linking the windows.

struct CalculatorButton {
    const char* name; // the main window's control
    const char* caption;
    int left, top;
};

inline constexpr int MAIN_BUTTON_WIDTH = 92;
inline constexpr int MAIN_BUTTON_HEIGHT = 25;

// Two columns, row by row, 34 pixels apart.
// clang-format off
inline constexpr CalculatorButton CALCULATOR_BUTTONS[] = {
    // name                 caption          left top
    {"按钮_分数四则运算",   "分数四则运算",  24,  56},
    {"按钮_平常四则运算",   "平常四则运算",  175, 56},
    {"按钮_乘方",           "乘  方",        24,  90},
    {"按钮_开方",           "开  方",        175, 90},
    {"按钮_连加",           "连  加",        24,  124},
    {"按钮_比赛得分",       "比赛得分",      175, 124},
    {"按钮_正余弦",         "正/余弦",       24,  158},
    {"按钮_正余切",         "正/余切",       175, 158},
    {"按钮_反对数",         "反/对数",       24,  192},
    {"按钮_圆",             "圆",            175, 192},
};
// clang-format on
