#include "windows/ordinary_arithmetic_window.h"

#include "calc/arithmetic.h"
#include "calc/numeric.h"
#include "calc/operators.h"
#include "resources/product_config.h"
#include "ui/model_window.h"
#include "windows/operator_items.h"

#include <optional>

namespace {

// clang-format off
constexpr ControlDef CONTROLS[] = {
    // name   kind          text     left top w    h   tab           spoken
    {"前数",  Kind::Edit,   "",      4,   3,  90,  21, 0,            "第一个数", {.input = Input::Number}},
    {"方法",  Kind::Combo,  "",      97,  4,  49,  20, 1,            "运算符号", {.items = OPERATOR_ITEMS, .chosen = 0}},
    {"后数",  Kind::Edit,   "",      149, 3,  97,  21, 2,            "第二个数", {.input = Input::Number}},
    {"结果",  Kind::Edit,   "",      281, 3,  119, 21, 3,            "计算结果", {.input = Input::ReadOnly}},
    {"平常",  Kind::Button, "计 算", 325, 28, 75,  25, 4,            OWN_TEXT,   {.default_button = true}},
    {"按钮1", Kind::Button, "清 空", 244, 28, 75,  25, 5,            OWN_TEXT},
    {"标签3", Kind::Label,  "＝",    249, 8,  25,  9,  NO_TAB_ORDER, OWN_TEXT,   {.font = SONG_35}},
};
// clang-format on

// The controls the handlers use.
constexpr auto FIRST = control<Kind::Edit>(CONTROLS, "前数");
constexpr auto OPERATOR = control<Kind::Combo>(CONTROLS, "方法");
constexpr auto SECOND = control<Kind::Edit>(CONTROLS, "后数");
constexpr auto RESULT = control<Kind::Edit>(CONTROLS, "结果");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "平常");
constexpr auto CLEAR = control<Kind::Button>(CONTROLS, "按钮1");

void on_calculate(ModelWindow& w) {
    const std::optional<Operator> op = operator_from_text(w.text(OPERATOR));
    if (!op)
        return;
    w.set_text(RESULT, "");
    const double x = text_to_number(w.text(FIRST));
    const double y = text_to_number(w.text(SECOND));
    w.set_text(RESULT, number_to_text(calc_arithmetic(*op, x, y)));
}

void on_clear(ModelWindow& w) {
    w.set_text(FIRST, "");
    w.set_text(SECOND, "");
    w.set_text(RESULT, "");
    w.set_focus(FIRST);
}

// clang-format off
const WindowDef definition{
    .name = "窗口_平常四则运算", .title = ZEMBRI_PRODUCT_NAME " - 平常四则运算", .width = 410, .height = 83, .framed = true,
    .controls = CONTROLS,
    .created = {},
    .clicks = {
        {COMPUTE, on_calculate},
        {CLEAR,   on_clear},
    },
};
// clang-format on

} // namespace

const WindowDef& ordinary_arithmetic_window_def() {
    return definition;
}
