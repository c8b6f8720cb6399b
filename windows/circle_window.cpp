#include "windows/circle_window.h"

#include "calc/circle.h"
#include "calc/numeric.h"
#include "windows/calculator_window.h"

namespace {

// One radius gives both results, the area first.
void compute(ModelWindow& w) {
    const double radius = text_to_number(w.text("度数6"));
    w.set_text("结果为6", number_to_text(calc_circle_area(radius)));
    w.set_text("结果为7", number_to_text(calc_circumference(radius)));
}

// The caption holds an ordinary space between its two characters.
// clang-format off
const WindowDef definition{
    .name = "窗口_圆", .title = "Zembri计算 - 圆", .width = 206, .height = 108, .framed = true,
    .controls = {
        // name        kind                    text      left top w    h   tab           spoken
        {"透明标签1",  Kind::TransparentLabel, "半径",   8,   8,  33,  12, NO_TAB_ORDER, OWN_TEXT},
        {"度数6",      Kind::Edit,             "",       49,  5,  94,  18, NO_TAB_ORDER, "半径",   {.input = Input::FloatNumber}},
        {"圆",         Kind::Button,           "计 算",  148, 4,  48,  20, NO_TAB_ORDER, OWN_TEXT, {.default_button = true}},
        {"透明标签2",  Kind::TransparentLabel, "面积为", 4,   35, 41,  12, NO_TAB_ORDER, OWN_TEXT},
        {"结果为6",    Kind::Edit,             "",       49,  32, 146, 18, NO_TAB_ORDER, "面积",   {.input = Input::ReadOnly}},
        {"透明标签3",  Kind::TransparentLabel, "周长为", 4,   63, 41,  12, NO_TAB_ORDER, OWN_TEXT},
        {"结果为7",    Kind::Edit,             "",       49,  60, 146, 18, NO_TAB_ORDER, "周长",   {.input = Input::ReadOnly}},
    },
    .created = [](ModelWindow& w) { w.set_focus("度数6"); },
    .closing = close_to_main,
    .clicks = {
        {"圆", compute},
    },
};
// clang-format on

} // namespace

const WindowDef& circle_window_def() {
    return definition;
}
