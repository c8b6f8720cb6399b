#pragma once

#include "calc/double_double.h"
#include "calc/wide_calculator.h"

// Wide values of `calc` as doubles, truncated: for tables computed once at high precision.

// The first `count` significant bits of v.
double leading_bits(const WideCalculator& calc, const WideValue& v, int count);
// v minus its first `count` significant bits, which are returned.
double take_leading_bits(const WideCalculator& calc, WideValue& v, int count);
DoubleDouble to_double_double(const WideCalculator& calc, WideValue v);
