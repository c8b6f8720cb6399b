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

// Each button with the window it opens, in the buttons' order.
constexpr Calculator CALCULATORS[] = {
    {CALCULATOR_BUTTONS[0], fraction_window_def},
    {CALCULATOR_BUTTONS[1], ordinary_arithmetic_window_def},
    {CALCULATOR_BUTTONS[2], power_window_def},
    {CALCULATOR_BUTTONS[3], square_root_window_def},
    {CALCULATOR_BUTTONS[4], series_window_def},
    {CALCULATOR_BUTTONS[5], scores_window_def},
    {CALCULATOR_BUTTONS[6], sine_cosine_window_def},
    {CALCULATOR_BUTTONS[7], tangent_cotangent_window_def},
    {CALCULATOR_BUTTONS[8], logarithm_window_def},
    {CALCULATOR_BUTTONS[9], circle_window_def},
};
static_assert(std::size(CALCULATORS) == std::size(CALCULATOR_BUTTONS));

} // namespace

std::span<const Calculator> calculators() {
    return CALCULATORS;
}
