#pragma once

#include "ui/window_def.h"

// Two fractions and one of the four basic operations; the result as an integer part and a
// reduced remainder fraction.
const WindowDef& fraction_window_def();
