#include "windows/ordinary_arithmetic_window.h"

#include "calc/arithmetic.h"
#include "calc/numeric.h"
#include "calc/operators.h"
#include "ui/model_window.h"
#include "windows/calculator_window.h"
#include "windows/operator_items.h"

#include <optional>

namespace {

void on_calculate(ModelWindow& w) {
    const std::optional<Operator> op = operator_from_text(w.text("方法"));
    if (!op)
        return;
    w.set_text("结果", "");
    const double x = text_to_number(w.text("前数"));
    const double y = text_to_number(w.text("后数"));
    w.set_text("结果", number_to_text(calc_arithmetic(*op, x, y)));
}

void on_clear(ModelWindow& w) {
    w.set_text("前数", "");
    w.set_text("后数", "");
    w.set_text("结果", "");
    w.set_focus("前数");
}

// clang-format off
const WindowDef definition{
    .name = "窗口_平常四则运算", .title = "Zembri计算 - 平常四则运算", .width = 410, .height = 83, .framed = true,
    .controls = {
        // name    kind          text     left top w    h   tab           spoken
        {"前数",   Kind::Edit,   "",      4,   3,  90,  21, 0,            "第一个数", {.input = Input::DecimalText}},
        {"方法",   Kind::Combo,  "",      97,  4,  49,  20, 1,            "运算符号", {.items = OPERATOR_ITEMS, .chosen = 0}},
        {"后数",   Kind::Edit,   "",      149, 3,  97,  21, 2,            "第二个数", {.input = Input::DecimalText}},
        {"结果",   Kind::Edit,   "",      281, 3,  119, 21, 3,            "计算结果", {.input = Input::ReadOnly}},
        {"平常",   Kind::Button, "计 算", 325, 28, 75,  25, 4,            OWN_TEXT,   {.default_button = true}},
        {"按钮1",  Kind::Button, "清 空", 244, 28, 75,  25, 5,            OWN_TEXT},
        {"标签3",  Kind::Label,  "＝",    249, 8,  25,  9,  NO_TAB_ORDER, OWN_TEXT,   {.font = SONG_35}},
    },
    .created = {},
    .closing = close_to_main,
    .clicks = {
        {"平常",  on_calculate},
        {"按钮1", on_clear},
    },
};
// clang-format on

} // namespace

const WindowDef& ordinary_arithmetic_window_def() {
    return definition;
}
