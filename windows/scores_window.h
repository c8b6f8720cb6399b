#pragma once

struct WindowDef;

const WindowDef& scores_window_def();
