#pragma once

#include <string_view>
#include <vector>

struct WindowDef;

inline constexpr std::string_view MAIN_WINDOW_NAME = "窗口_主";

// The definition of the window of that name, or nullptr when the program has none.
const WindowDef* find_window_def(std::string_view name);

// Names of every window the program can load, the main window first.
std::vector<std::string_view> window_names();
