#pragma once

#include <cstdint>
#include <vector>

struct WindowDef;

const WindowDef& scores_window_def();

// The marks entered for the contestant so far, and whether the report box is emptied before the
// next mark is added. The sheet outlives the window: it is kept in the program's context, from
// the start-up, before the main window, to the end of the program.
struct ScoreSheet {
    std::vector<float> marks;
    bool clear_before_next_mark = false;
};

// A fresh, empty sheet at the start of a run, and its release at the end.
void create_score_sheet();
void release_score_sheet();
const ScoreSheet* score_sheet(); // nullptr when there is none
