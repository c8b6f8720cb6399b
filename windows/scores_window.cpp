#include "windows/scores_window.h"

#include "calc/numeric.h"
#include "calc/scores.h"
#include "resources/product_config.h"
#include "ui/message_box.h"
#include "ui/model_window.h"
#include "ui/program_context.h"
#include "ui/window_def.h"
#include "windows/message_texts.h"

#include <cstdint>
#include <string>
#include <variant>

namespace {

// clang-format off
constexpr ControlDef CONTROLS[] = {
    // name          kind                    text                      left top w    h    tab           spoken
    {"透明标签1",    Kind::TransparentLabel, "去掉几个最高分和最低分", 7,   4,  78,  24,  NO_TAB_ORDER, OWN_TEXT,                 {.align = Align::Left, .word_wrap = true}},
    {"去掉",         Kind::Edit,             "",                       89,  6,  129, 20,  NO_TAB_ORDER, "去掉几个最高分和最低分", {.input = Input::Number}},
    {"透明标签2",    Kind::TransparentLabel, "依次输入分数",           8,   42, 100, 12,  NO_TAB_ORDER, OWN_TEXT,                 {.align = Align::Left}},
    {"输入",         Kind::Edit,             "",                       89,  38, 81,  20,  NO_TAB_ORDER, "输入一个分数",           {.input = Input::Number}},
    {"比赛得分",     Kind::Button,           "添 加",                  172, 36, 50,  24,  NO_TAB_ORDER, OWN_TEXT,                 {.font = SONG_12, .default_button = true}},
    {"确认并且计算", Kind::Button,           "确认并计算(&A)",         5,   65, 217, 25,  NO_TAB_ORDER, OWN_TEXT,                 {.font = SONG_12}},
    {"得分情况",     Kind::Edit,             "",                       5,   96, 217, 111, NO_TAB_ORDER, "得分情况",               {.input = Input::ReadOnly, .align = Align::Left, .multi_line = true, .tab_stop = false}},
};
// clang-format on

// The controls the handlers use.
constexpr auto DROP_COUNT = control<Kind::Edit>(CONTROLS, "去掉");
constexpr auto MARK = control<Kind::Edit>(CONTROLS, "输入");
constexpr auto ADD = control<Kind::Button>(CONTROLS, "比赛得分");
constexpr auto COMPUTE = control<Kind::Button>(CONTROLS, "确认并且计算");
constexpr auto REPORT = control<Kind::Edit>(CONTROLS, "得分情况");

constexpr const char* MARK_SEPARATOR = "　";

ScoreSheet& sheet() {
    return program_context().part<ScoreSheet>();
}

void on_created(ModelWindow& w) {
    w.set_focus(DROP_COUNT);
}

void on_add(ModelWindow& w) {
    if (sheet().clear_before_next_mark) {
        w.set_text(REPORT, "");
        sheet().clear_before_next_mark = false;
    }
    const std::string typed = w.text(MARK);
    w.append_text(REPORT, concat_texts({typed, MARK_SEPARATOR}));
    sheet().marks.push_back(nearest_single(text_to_number(typed)));
    w.set_text(MARK, "");
    w.set_focus(MARK);
}

std::string marks_line(const std::vector<float>& marks) {
    std::string line;
    for (float mark : marks)
        line += concat_texts({number_to_text(mark), MARK_SEPARATOR});
    return line;
}

std::string report(const TrimmedScores& result, const std::string& drop_text) {
    const auto count = static_cast<std::int32_t>(result.sorted.size());
    return concat_texts({"\r\n您刚才输入的", number_to_text(count), "个分数排序后为：\r\n",
                         marks_line(result.sorted), "\r\n去掉", drop_text,
                         "个最高分和最低分后的分数为：\r\n", marks_line(result.kept),
                         "\r\n该同志所得分数之和为：", number_to_text(result.sum),
                         "\r\n该同志所得分数人均为：", number_to_text(result.average),
                         "\r\n此信息将在添加下位同志分数时清空"});
}

const char* refusal_text(ScoreRefusal refusal) {
    switch (refusal) {
    case ScoreRefusal::NegativeDrop:
        return "去掉的分数个数不能为负数！";
    case ScoreRefusal::TooManyDropped:
        break;
    }
    return "去掉的总分数大于或等总输入的总分数！";
}

void on_compute(ModelWindow& w) {
    const std::string drop_text = w.text(DROP_COUNT);
    const auto outcome = calc_trimmed_scores(sheet().marks, text_to_number(drop_text));
    if (const auto* refusal = std::get_if<ScoreRefusal>(&outcome)) {
        message_box(refusal_text(*refusal), Icon::Information, ERROR_TITLE);
        return;
    }
    w.append_text(REPORT, report(std::get<TrimmedScores>(outcome), drop_text));
    sheet().marks.clear();
    sheet().clear_before_next_mark = true;
    w.set_focus(ADD);
}

// clang-format off
const WindowDef definition{
    .name = "窗口_比赛得分", .title = ZEMBRI_PRODUCT_NAME " - 比赛得分", .width = 234, .height = 236, .framed = true,
    .controls = CONTROLS,
    .created = on_created,
    .clicks = {
        {ADD,     on_add},
        {COMPUTE, on_compute},
    },
};
// clang-format on

} // namespace

const WindowDef& scores_window_def() {
    return definition;
}

void create_score_sheet() {
    sheet() = ScoreSheet{};
}

void release_score_sheet() {
    program_context().drop_part<ScoreSheet>();
}

const ScoreSheet* score_sheet() {
    return program_context().find_part<ScoreSheet>();
}
