#include "windows/fraction_window.h"

#include "calc/fraction.h"
#include "calc/numeric.h"
#include "calc/operators.h"
#include "resources/product_config.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "windows/message_texts.h"
#include "windows/operator_items.h"

#include <optional>

namespace {

constexpr Settings INPUT{.input = Input::Number, .text_colour = BLACK};
constexpr Settings OUTPUT{.input = Input::ReadOnly, .text_colour = BLACK};

// clang-format off
constexpr ControlDef CONTROLS[] = {
    // name       kind                    text        left top  w   h   tab           spoken
    {"母1",       Kind::Edit,             "",         11,  114, 39, 26, 0,            "第一个分数的分母", INPUT},
    {"分1",       Kind::Edit,             "",         10,  39,  39, 26, 1,            "第一个分数的分子", INPUT},
    {"符号",      Kind::Combo,            "",         56,  78,  49, 20, 2,            "运算符号",         {.items = OPERATOR_ITEMS, .chosen = 0}},
    {"母2",       Kind::Edit,             "",         113, 114, 39, 26, 3,            "第二个分数的分母", INPUT},
    {"分2",       Kind::Edit,             "",         112, 38,  39, 26, 4,            "第二个分数的分子", INPUT},
    {"按钮_计算", Kind::Button,           "计算(&O)", 217, 5,   83, 27, 5,            OWN_TEXT,           {.default_button = true}},
    {"按钮1",     Kind::Button,           "清空(&Q)", 128, 6,   80, 24, 6,            OWN_TEXT},
    {"整数",      Kind::Edit,             "",         209, 75,  39, 26, 7,            "结果的整数部分",   OUTPUT},
    {"母3",       Kind::Edit,             "",         258, 115, 39, 26, 8,            "结果的分母",       OUTPUT},
    {"分3",       Kind::Edit,             "",         258, 38,  39, 26, 9,            "结果的分子",       OUTPUT},
    {"外形框1",   Kind::LineShape,        "",         10,  87,  39, 2,  NO_TAB_ORDER, DECORATION},
    {"外形框2",   Kind::LineShape,        "",         112, 87,  39, 2,  NO_TAB_ORDER, DECORATION},
    {"外形框3",   Kind::LineShape,        "",         258, 88,  39, 2,  NO_TAB_ORDER, DECORATION},
    {"透明标签1", Kind::TransparentLabel, "＝",       164, 71,  40, 34, NO_TAB_ORDER, OWN_TEXT,           {.align = Align::Left, .font = SONG_35}},
};
// clang-format on

// The controls the handlers use.
constexpr auto NUMERATOR_1 = control<Kind::Edit>(CONTROLS, "分1");
constexpr auto DENOMINATOR_1 = control<Kind::Edit>(CONTROLS, "母1");
constexpr auto OPERATOR = control<Kind::Combo>(CONTROLS, "符号");
constexpr auto NUMERATOR_2 = control<Kind::Edit>(CONTROLS, "分2");
constexpr auto DENOMINATOR_2 = control<Kind::Edit>(CONTROLS, "母2");
constexpr auto INTEGER_PART = control<Kind::Edit>(CONTROLS, "整数");
constexpr auto NUMERATOR_3 = control<Kind::Edit>(CONTROLS, "分3");
constexpr auto DENOMINATOR_3 = control<Kind::Edit>(CONTROLS, "母3");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "按钮_计算");
constexpr auto CLEAR = control<Kind::Button>(CONTROLS, "按钮1");

void on_calculate(ModelWindow& w) {
    const std::optional<Operator> op = operator_from_text(w.text(OPERATOR));
    if (!op)
        return;
    const std::optional<FractionResult> result = calc_fraction(
        *op, text_to_number(w.text(NUMERATOR_1)), text_to_number(w.text(DENOMINATOR_1)),
        text_to_number(w.text(NUMERATOR_2)), text_to_number(w.text(DENOMINATOR_2)));
    if (!result) {
        message_box(OUT_OF_RANGE_TEXT, Icon::Warning, ERROR_TITLE);
        return;
    }
    w.set_text(INTEGER_PART, number_to_text(result->integer_part));
    w.set_text(DENOMINATOR_3, number_to_text(result->denominator));
    w.set_text(NUMERATOR_3, number_to_text(result->numerator));
}

void on_clear(ModelWindow& w) {
    for (const auto field : {NUMERATOR_1, NUMERATOR_2, NUMERATOR_3, DENOMINATOR_1, DENOMINATOR_2,
                             DENOMINATOR_3, INTEGER_PART})
        w.set_text(field, "");
    w.set_focus(DENOMINATOR_1);
}

void on_created(ModelWindow& w) {
    w.set_focus(DENOMINATOR_1);
}

// clang-format off
const WindowDef definition{
    .name = "窗口_分数四则运算", .title = ZEMBRI_PRODUCT_NAME " - 分数四则运算", .width = 313, .height = 170, .framed = true,
    .controls = CONTROLS,
    .created = on_created,
    .clicks = {
        {COMPUTE, on_calculate},
        {CLEAR,   on_clear},
    },
};
// clang-format on

} // namespace

const WindowDef& fraction_window_def() {
    return definition;
}
