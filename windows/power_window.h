/*
 * Hands out the power window's definition; callers that look inside it need ui/window_def.h.
 */
#pragma once

struct WindowDef;

const WindowDef& power_window_def();
