#include "windows/logarithm_window.h"

#include "calc/logarithm.h"
#include "resources/product_config.h"
#include "windows/two_row_window.h"

namespace {

// The inputs keep the angle windows' names although they hold plain numbers.
// clang-format off
constexpr TwoRowControls CONTROLS = two_row_controls({
    .name = "窗口_反对数", .title = ZEMBRI_PRODUCT_NAME " - 反/对数",
    //          button    caption   input    input caption  input spoken        result     result spoken  function
    .first  = {"对数",   "求对数", "度数4", "数值",        "求对数的数",       "结果为4", "对数值", calc_logarithm},
    .second = {"反对数", "反对数", "度数5", "数值",        "求反对数的数",     "结果为5", "反对数值", calc_antilogarithm},
});
// clang-format on

} // namespace

const WindowDef& logarithm_window_def() {
    static const WindowDef definition = two_row_window_def(CONTROLS);
    return definition;
}
