#include "windows/ordinary_arithmetic_window.h"

#include "calc/arithmetic.h"
#include "calc/numeric.h"
#include "calc/operators.h"
#include "resources/product_config.h"
#include "ui/model_window.h"
#include "windows/operator_items.h"

#include <optional>

namespace {

// The controls the handlers use.
constexpr const char* FIRST = "前数";
constexpr const char* OPERATOR = "方法";
constexpr const char* SECOND = "后数";
constexpr const char* RESULT = "结果";
constexpr const char* COMPUTE = "平常";
constexpr const char* CLEAR = "按钮1";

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
    .controls = {
        // name    kind          text     left top w    h   tab           spoken
        {FIRST,    Kind::Edit,   "",      4,   3,  90,  21, 0,            "第一个数", {.input = Input::Number}},
        {OPERATOR, Kind::Combo,  "",      97,  4,  49,  20, 1,            "运算符号", {.items = OPERATOR_ITEMS, .chosen = 0}},
        {SECOND,   Kind::Edit,   "",      149, 3,  97,  21, 2,            "第二个数", {.input = Input::Number}},
        {RESULT,   Kind::Edit,   "",      281, 3,  119, 21, 3,            "计算结果", {.input = Input::ReadOnly}},
        {COMPUTE,  Kind::Button, "计 算", 325, 28, 75,  25, 4,            OWN_TEXT,   {.default_button = true}},
        {CLEAR,    Kind::Button, "清 空", 244, 28, 75,  25, 5,            OWN_TEXT},
        {"标签3",  Kind::Label,  "＝",    249, 8,  25,  9,  NO_TAB_ORDER, OWN_TEXT,   {.font = SONG_35}},
    },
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
