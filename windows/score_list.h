#pragma once

#include <cstdint>
#include <vector>

// The scoring window's marks and its clear flag outlive the window: they are created before the
// main window and released when the program ends.
extern std::vector<float>* 得分表;
extern std::int32_t 清空标志;

void create_score_list();
void release_score_list();
