#pragma once

struct WindowDef;

const WindowDef& circle_window_def();
