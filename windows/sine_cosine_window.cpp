#include "windows/sine_cosine_window.h"

#include "calc/trigonometry.h"
#include "resources/product_config.h"
#include "windows/two_row_window.h"

namespace {

// clang-format off
constexpr TwoRowControls CONTROLS = two_row_controls({
    .name = "窗口_正余弦", .title = ZEMBRI_PRODUCT_NAME " - 正/余弦",
    //          button  caption   input    input caption  input spoken        result     result spoken  function
    .first  = {"正弦", "求正弦", "度数",  "度数",        "正弦的角度（度）", "结果为",  "正弦值", calc_sine},
    .second = {"余弦", "求余弦", "度数1", "度数",        "余弦的角度（度）", "结果为1", "余弦值", calc_cosine},
});
// clang-format on

} // namespace

const WindowDef& sine_cosine_window_def() {
    static const WindowDef definition = two_row_window_def(CONTROLS);
    return definition;
}
