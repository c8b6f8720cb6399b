#pragma once

#include "ui/window_def.h"

// Two decimal numbers and one of the four basic operations, the result unrounded.
const WindowDef& ordinary_arithmetic_window_def();
