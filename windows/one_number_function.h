#pragma once

#include "ui/window_def.h"

// A click that reads one number from `input`, applies `function` and writes the value into
// `result`; the input keeps its text.
Handler apply_to_field(const char* input, double (*function)(double), const char* result);
