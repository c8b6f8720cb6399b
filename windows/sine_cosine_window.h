/*
 * Hands out the sine and cosine window's definition without pulling in its layout types.
 */
#pragma once

struct WindowDef;

const WindowDef& sine_cosine_window_def();
