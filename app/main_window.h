#pragma once

#include <string>

struct WindowDef;

const WindowDef& main_window_def();

inline constexpr const char* PRODUCT_TITLE = "Zembri计算 V1.0";
inline constexpr const char* WELCOME_TEXT = "欢迎使用 Zembri计算，请选择要进行的运算";

std::string about_text();
