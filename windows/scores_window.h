#pragma once

#include <cstdint>
#include <vector>

struct WindowDef;

const WindowDef& scores_window_def();

// The marks entered for the contestant so far, and whether the report box is emptied before the
// next mark is added. The sheet outlives the window: the program creates it before the main
// window and releases it when it ends.
struct ScoreSheet {
    std::vector<float> marks;
    bool clear_before_next_mark = false;
};

void create_score_sheet(); // a fresh, empty sheet
void release_score_sheet();
const ScoreSheet* score_sheet(); // nullptr when there is none
