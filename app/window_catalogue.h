#pragma once

#include <string_view>
#include <vector>

class ModelWindow;
struct WindowDef;

// The definition of the window of that name, or nullptr when the program has none.
const WindowDef* find_window_def(std::string_view name);

// Names of every window the program can load, the main window first.
std::vector<std::string_view> window_names();

// Loads the window of that name as the program does; nullptr for a name it has no window for.
ModelWindow* load_window_named(std::string_view name);
