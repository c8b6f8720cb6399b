#include "windows/two_row_window.h"

#include "ui/model_window.h"
#include "windows/one_number_function.h"

WindowDef two_row_window_def(const TwoRowControls& controls) {
    const FunctionRowControls& a = controls.first;
    const FunctionRowControls& b = controls.second;
    // clang-format off
    return {
        .name = controls.name, .title = controls.title, .width = 270, .height = 126, .framed = true,
        .controls = controls.table,
        .created = [focus = a.input](ModelWindow& w) { w.set_focus(focus); },
        .clicks = {
            {a.button, apply_to_field(a.input, a.function, a.result)},
            {b.button, apply_to_field(b.input, b.function, b.result)},
        },
    };
    // clang-format on
}
