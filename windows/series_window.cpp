#include "windows/series_window.h"

#include "calc/numeric.h"
#include "calc/series.h"
#include "resources/product_config.h"
#include "ui/background_computation.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "windows/message_texts.h"

#include <cstdint>

namespace {

// clang-format off
constexpr ControlDef CONTROLS[] = {
    // name        kind                    text          left top w    h   tab           spoken
    {"起始数",     Kind::Edit,             "",           65,  3,  110, 20, 0,            "起始数",     {.input = Input::Number}},
    {"结束数",     Kind::Edit,             "",           65,  27, 110, 20, 1,            "结束数",     {.input = Input::Number}},
    {"每次增加数", Kind::Edit,             "",           65,  48, 110, 20, 2,            "每次增加数", {.input = Input::Number}},
    {"连加的结果", Kind::Edit,             "",           65,  70, 155, 20, 3,            "连加的结果", {.input = Input::ReadOnly}},
    {"按钮1",      Kind::Button,           "清空",       179, 3,  45,  30, 4,            OWN_TEXT},
    {"连加",       Kind::Button,           "计算",       178, 38, 45,  30, 5,            OWN_TEXT,     {.font = SONG_12, .default_button = true}},
    {"透明标签1",  Kind::TransparentLabel, "起始数",     2,   4,  60,  18, NO_TAB_ORDER, OWN_TEXT,     {.align = Align::Right}},
    {"透明标签2",  Kind::TransparentLabel, "结束数",     2,   28, 60,  18, NO_TAB_ORDER, OWN_TEXT,     {.align = Align::Right}},
    {"透明标签3",  Kind::TransparentLabel, "每次增加数", 2,   49, 60,  18, NO_TAB_ORDER, OWN_TEXT,     {.align = Align::Right}},
    {"透明标签4",  Kind::TransparentLabel, "连加的结果", 2,   72, 60,  18, NO_TAB_ORDER, OWN_TEXT,     {.align = Align::Right}},
};
// clang-format on

// The controls the handlers use.
constexpr auto START = control<Kind::Edit>(CONTROLS, "起始数");
constexpr auto END = control<Kind::Edit>(CONTROLS, "结束数");
constexpr auto STEP = control<Kind::Edit>(CONTROLS, "每次增加数");
constexpr auto SUM = control<Kind::Edit>(CONTROLS, "连加的结果");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "连加");
constexpr auto CLEAR = control<Kind::Button>(CONTROLS, "按钮1");

// Adding term by term takes about 5 ns a term: from here on a sum takes a third of a second or
// more, so it runs behind a progress dialog instead of freezing the window.
constexpr std::int32_t TERMS_RUN_IN_BACKGROUND = 1 << 26;

constexpr const char* END_NOT_ABOVE_START_TEXT = "结束数不能小于或等于起始数！";

void show_outcome(ModelWindow& w, const SeriesResult& result) {
    switch (result.outcome) {
    case SeriesOutcome::Sum:
        w.set_text(SUM, number_to_text(result.sum));
        break;
    case SeriesOutcome::EndNotAboveStart:
        message_box(END_NOT_ABOVE_START_TEXT, Icon::Warning, ERROR_TITLE);
        break;
    case SeriesOutcome::OutOfRange:
        message_box(OUT_OF_RANGE_TEXT, Icon::Warning, ERROR_TITLE);
        break;
    case SeriesOutcome::Cancelled:
        break;
    }
}

void on_sum(ModelWindow& w) {
    // Enter reaches the window's default button even while its progress dialog is up.
    if (computing_in_background(w))
        return;
    const double start = text_to_number(w.text(START));
    const double end = text_to_number(w.text(END));
    const double step = text_to_number(w.text(STEP));
    if (series_term_run_length(start, end, step) < TERMS_RUN_IN_BACKGROUND) {
        show_outcome(w, calc_series_sum(start, end, step));
        return;
    }
    run_in_background(w, [&w, start, end, step](const ComputationProgress& progress) {
        const SeriesResult result =
            calc_series_sum(start, end, step, [&progress](std::int32_t done, std::int32_t count) {
                return progress(done, count);
            });
        return std::function<void()>([&w, result] { show_outcome(w, result); });
    });
}

void on_clear(ModelWindow& w) {
    if (computing_in_background(w))
        return;
    for (const auto field : {START, END, STEP, SUM})
        w.set_text(field, "");
    w.set_focus(START);
}

// clang-format off
const WindowDef definition{
    .name = "窗口_连加", .title = ZEMBRI_PRODUCT_NAME " - 连加", .width = 233, .height = 119, .framed = true,
    .controls = CONTROLS,
    .created = [](ModelWindow& w) { w.set_focus(START); },
    .clicks = {
        {COMPUTE, on_sum},
        {CLEAR,   on_clear},
    },
};
// clang-format on

} // namespace

const WindowDef& series_window_def() {
    return definition;
}
