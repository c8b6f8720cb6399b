#include "windows/square_root_window.h"

#include "calc/square_root.h"
#include "resources/product_config.h"
#include "ui/model_window.h"
#include "windows/one_number_function.h"

namespace {

// The caption holds an ideographic space between its two characters.
// clang-format off
constexpr ControlDef CONTROLS[] = {
    // name       kind                    text        left top w    h   tab           spoken
    {"透明标签1", Kind::TransparentLabel, "被开方数", 4,   5,  63,  18, NO_TAB_ORDER, OWN_TEXT},
    {"数5",       Kind::Edit,             "",         70,  4,  118, 20, NO_TAB_ORDER, "被开方数", {.input = Input::Number}},
    {"开方",      Kind::Button,           "计　算",   197, 4,  72,  22, NO_TAB_ORDER, OWN_TEXT,   {.font = SONG_12, .default_button = true}},
    {"透明标签2", Kind::TransparentLabel, "开方结果", 4,   33, 63,  18, NO_TAB_ORDER, OWN_TEXT},
    {"数4",       Kind::Edit,             "",         70,  32, 199, 20, NO_TAB_ORDER, "开方结果", {.input = Input::ReadOnly}},
};
// clang-format on

// The controls the handlers use.
constexpr auto RADICAND = control<Kind::Edit>(CONTROLS, "数5");
constexpr auto ROOT = control<Kind::Edit>(CONTROLS, "数4");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "开方");

// clang-format off
const WindowDef definition{
    .name = "窗口_开方", .title = ZEMBRI_PRODUCT_NAME " - 开方", .width = 284, .height = 81, .framed = true,
    .controls = CONTROLS,
    .created = [](ModelWindow& w) { w.set_focus(RADICAND); },
    .clicks = {
        {COMPUTE, apply_to_field(RADICAND, calc_square_root, ROOT)},
    },
};
// clang-format on

} // namespace

const WindowDef& square_root_window_def() {
    return definition;
}
