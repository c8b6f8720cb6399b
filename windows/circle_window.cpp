#include "windows/circle_window.h"

#include "calc/circle.h"
#include "calc/numeric.h"
#include "resources/product_config.h"
#include "ui/model_window.h"

namespace {

// The caption holds an ordinary space between its two characters.
// clang-format off
constexpr ControlDef CONTROLS[] = {
    // name        kind                    text      left top w    h   tab           spoken
    {"透明标签1",  Kind::TransparentLabel, "半径",   8,   8,  33,  12, NO_TAB_ORDER, OWN_TEXT},
    {"度数6",      Kind::Edit,             "",       49,  5,  94,  18, NO_TAB_ORDER, "半径",   {.input = Input::Number}},
    {"圆",         Kind::Button,           "计 算",  148, 4,  48,  20, NO_TAB_ORDER, OWN_TEXT, {.default_button = true}},
    {"透明标签2",  Kind::TransparentLabel, "面积为", 4,   35, 41,  12, NO_TAB_ORDER, OWN_TEXT},
    {"结果为6",    Kind::Edit,             "",       49,  32, 146, 18, NO_TAB_ORDER, "面积",   {.input = Input::ReadOnly}},
    {"透明标签3",  Kind::TransparentLabel, "周长为", 4,   63, 41,  12, NO_TAB_ORDER, OWN_TEXT},
    {"结果为7",    Kind::Edit,             "",       49,  60, 146, 18, NO_TAB_ORDER, "周长",   {.input = Input::ReadOnly}},
};
// clang-format on

// The controls the handlers use.
constexpr auto RADIUS = control<Kind::Edit>(CONTROLS, "度数6");
constexpr auto AREA = control<Kind::Edit>(CONTROLS, "结果为6");
constexpr auto CIRCUMFERENCE = control<Kind::Edit>(CONTROLS, "结果为7");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "圆");

// One radius gives both results, the area first.
void compute(ModelWindow& w) {
    const double radius = text_to_number(w.text(RADIUS));
    w.set_text(AREA, number_to_text(calc_circle_area(radius)));
    w.set_text(CIRCUMFERENCE, number_to_text(calc_circumference(radius)));
}

// clang-format off
const WindowDef definition{
    .name = "窗口_圆", .title = ZEMBRI_PRODUCT_NAME " - 圆", .width = 206, .height = 108, .framed = true,
    .controls = CONTROLS,
    .created = [](ModelWindow& w) { w.set_focus(RADIUS); },
    .clicks = {
        {COMPUTE, compute},
    },
};
// clang-format on

} // namespace

const WindowDef& circle_window_def() {
    return definition;
}
