#pragma once

#include "ui/window_def.h"

// A click that reads one number from `input`, applies `function` and writes the value into
// `result`; the input keeps its text.
Handler apply_to_field(Control<Kind::Edit> input, double (*function)(double),
                       Control<Kind::Edit> result);
