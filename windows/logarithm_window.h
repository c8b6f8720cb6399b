#pragma once

struct WindowDef;

const WindowDef& logarithm_window_def();
