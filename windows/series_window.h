/*
 * Hands out the series window's definition by reference, so a forward declaration is enough.
 */
#pragma once

struct WindowDef;

const WindowDef& series_window_def();
