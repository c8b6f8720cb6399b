#include "windows/calculators.h"

#include "windows/circle_window.h"
#include "windows/fraction_window.h"
#include "windows/logarithm_window.h"
#include "windows/ordinary_arithmetic_window.h"
#include "windows/power_window.h"
#include "windows/scores_window.h"
#include "windows/series_window.h"
#include "windows/sine_cosine_window.h"
#include "windows/square_root_window.h"
#include "windows/tangent_cotangent_window.h"

namespace {

// Two columns of buttons, row by row, 34 pixels apart.
// clang-format off
constexpr Calculator CALCULATORS[] = {
    // button               caption          left top  window
    {"按钮_分数四则运算",   "分数四则运算",  24,  56,  fraction_window_def},
    {"按钮_平常四则运算",   "平常四则运算",  175, 56,  ordinary_arithmetic_window_def},
    {"按钮_乘方",           "乘  方",        24,  90,  power_window_def},
    {"按钮_开方",           "开  方",        175, 90,  square_root_window_def},
    {"按钮_连加",           "连  加",        24,  124, series_window_def},
    {"按钮_比赛得分",       "比赛得分",      175, 124, scores_window_def},
    {"按钮_正余弦",         "正/余弦",       24,  158, sine_cosine_window_def},
    {"按钮_正余切",         "正/余切",       175, 158, tangent_cotangent_window_def},
    {"按钮_反对数",         "反/对数",       24,  192, logarithm_window_def},
    {"按钮_圆",             "圆",            175, 192, circle_window_def},
};
// clang-format on

} // namespace

std::span<const Calculator> calculators() {
    return CALCULATORS;
}
