#include "windows/power_window.h"

#include "calc/numeric.h"
#include "calc/power.h"
#include "resources/product_config.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "windows/message_texts.h"

namespace {

// clang-format off
constexpr ControlDef CONTROLS[] = {
    // name       kind                    text        left top w    h   tab           spoken
    {"透明标签1", Kind::TransparentLabel, "被乘方数", 8,   5,  63,  18, NO_TAB_ORDER, OWN_TEXT},
    {"数1",       Kind::Edit,             "",         64,  4,  84,  20, NO_TAB_ORDER, "被乘方数", {.input = Input::Number}},
    {"按钮1",     Kind::Button,           "清空(&D)", 153, 4,  84,  22, NO_TAB_ORDER, OWN_TEXT},
    {"透明标签2", Kind::TransparentLabel, "乘方次数", 8,   32, 63,  18, NO_TAB_ORDER, OWN_TEXT},
    {"数2",       Kind::Edit,             "",         64,  31, 84,  20, NO_TAB_ORDER, "乘方次数", {.input = Input::Number}},
    {"乘方",      Kind::Button,           "计算(&J)", 153, 31, 84,  22, NO_TAB_ORDER, OWN_TEXT,   {.font = SONG_12, .default_button = true}},
    {"透明标签3", Kind::TransparentLabel, "乘方结果", 8,   59, 63,  18, NO_TAB_ORDER, OWN_TEXT},
    {"数3",       Kind::Edit,             "",         64,  58, 174, 20, NO_TAB_ORDER, "乘方结果", {.input = Input::ReadOnly}},
};
// clang-format on

// The controls the handlers use.
constexpr auto BASE = control<Kind::Edit>(CONTROLS, "数1");
constexpr auto EXPONENT = control<Kind::Edit>(CONTROLS, "数2");
constexpr auto POWER = control<Kind::Edit>(CONTROLS, "数3");
constexpr auto CLEAR = control<Kind::Button>(CONTROLS, "按钮1");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "乘方");

// A refused computation leaves every field as it was. The exponent is read only once the base
// has been accepted.
void compute(ModelWindow& w) {
    const double base = text_to_number(w.text(BASE));
    if (near_zero(base)) {
        message_box("被乘方数不能为0！", Icon::Warning, ERROR_TITLE);
        return;
    }
    const double exponent = text_to_number(w.text(EXPONENT));
    if (near_zero(exponent)) {
        message_box("乘方次数不能为0！", Icon::Warning, ERROR_TITLE);
        return;
    }
    w.set_text(POWER, number_to_text(calc_power(base, exponent)));
}

void clear(ModelWindow& w) {
    w.set_text(BASE, "");
    w.set_text(EXPONENT, "");
    w.set_text(POWER, "");
    w.set_focus(BASE);
}

// clang-format off
const WindowDef definition{
    .name = "窗口_乘方", .title = ZEMBRI_PRODUCT_NAME " - 乘方", .width = 248, .height = 108, .framed = true,
    .controls = CONTROLS,
    .created = [](ModelWindow& w) { w.set_focus(BASE); },
    .clicks = {
        {COMPUTE, compute},
        {CLEAR,   clear},
    },
};
// clang-format on

} // namespace

const WindowDef& power_window_def() {
    return definition;
}
