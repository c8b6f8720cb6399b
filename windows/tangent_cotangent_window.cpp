#include "windows/tangent_cotangent_window.h"

#include "calc/trigonometry.h"
#include "resources/product_config.h"
#include "windows/two_row_window.h"

namespace {

// clang-format off
constexpr TwoRowControls CONTROLS = two_row_controls({
    .name = "窗口_正余切", .title = ZEMBRI_PRODUCT_NAME " - 正/余切",
    //          button  caption   input    input caption  input spoken        result     result spoken  function
    .first  = {"正切", "求正切", "度数2", "度数",        "正切的角度（度）", "结果为2", "正切值", calc_tangent},
    .second = {"余切", "求余切", "度数3", "度数",        "余切的角度（度）", "结果为3", "余切值", calc_cotangent},
});
// clang-format on

} // namespace

const WindowDef& tangent_cotangent_window_def() {
    static const WindowDef definition = two_row_window_def(CONTROLS);
    return definition;
}
