/*
 * Turns the names, texts and functions of two rows into a complete window definition. Each button
 * is tied to its own row's input, function and result, so the rows work independently.
 */
#include "windows/two_row_window.h"

#include "ui/model_window.h"
#include "windows/one_number_function.h"

// The focus and click handlers keep the name pointers, not copies of the texts, so the names must
// stay alive as long as the definition; string literals do. The two rows need different control
// names, since the handlers find their fields by name.
WindowDef two_row_window_def(const TwoRowWindow& window) {
    // Both rows share one layout, the second 47 units lower: boxes at 23 and 70, captions at 8 and
    // 55. Keep that distance when moving a row.
    const FunctionRow& a = window.first;
    const FunctionRow& b = window.second;
    // clang-format off
    return {
        .name = window.name, .title = window.title, .width = 270, .height = 126, .framed = true,
        .controls = {
            // name      kind                    text             left top w   h   tab            spoken
            {a.button,   Kind::Button,           a.caption,       9,   23, 76, 22, NO_TAB_ORDER,  OWN_TEXT,        {.default_button = true}},
            {a.input,    Kind::Edit,             "",              97,  23, 67, 21, NO_TAB_ORDER,  a.input_spoken,  {.input = Input::Number}},
            {a.result,   Kind::Edit,             "",              178, 23, 77, 21, NO_TAB_ORDER,  a.result_spoken, {.input = Input::ReadOnly}},
            {"透明标签1", Kind::TransparentLabel, a.input_caption, 111, 8,  38, 12, NO_TAB_ORDER, OWN_TEXT},
            {"透明标签2", Kind::TransparentLabel, "结果为",        198, 8,  38, 12, NO_TAB_ORDER, OWN_TEXT},
            {b.button,   Kind::Button,           b.caption,       9,   70, 76, 22, NO_TAB_ORDER,  OWN_TEXT},
            {b.input,    Kind::Edit,             "",              97,  70, 67, 21, NO_TAB_ORDER,  b.input_spoken,  {.input = Input::Number}},
            {b.result,   Kind::Edit,             "",              178, 70, 77, 21, NO_TAB_ORDER,  b.result_spoken, {.input = Input::ReadOnly}},
            {"透明标签3", Kind::TransparentLabel, b.input_caption, 111, 55, 38, 12, NO_TAB_ORDER, OWN_TEXT},
            {"透明标签4", Kind::TransparentLabel, "结果为",        198, 55, 38, 12, NO_TAB_ORDER, OWN_TEXT},
        },
        .created = [focus = a.input](ModelWindow& w) { w.set_focus(focus); },
        .clicks = {
            {a.button, apply_to_field(a.input, a.function, a.result)},
            {b.button, apply_to_field(b.input, b.function, b.result)},
        },
    };
    // clang-format on
}
