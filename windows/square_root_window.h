/*
 * Hands out the square root window's definition; WindowDef can stay incomplete here.
 */
#pragma once

struct WindowDef;

const WindowDef& square_root_window_def();
