#pragma once

#include "ui/window_def.h"

#include <string_view>

class ModelWindow;

inline constexpr std::string_view MAIN_WINDOW_NAME = "窗口_主";

// The skinned main window; its second version check and page visit go through the program's
// notice host.
const WindowDef& main_window_def();

ModelWindow* main_window(); // the live main window, or nullptr
