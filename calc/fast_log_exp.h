#pragma once

#include "calc/double_double.h"

// Double-double logarithm and exponential, the quick first attempt at a correctly rounded
// result. Both stay within FAST_RELATIVE_ERROR of the exact value (analysis: below 2^-95).
inline constexpr double FAST_RELATIVE_ERROR = 0x1p-80;

// log x for a finite x > 0, with a relative error bound even next to 1.
DoubleDouble fast_log(double x);

// e^x as value · 2^scale, value within [0.99, 2); |x.hi| below 750.
struct ScaledDoubleDouble {
    DoubleDouble value;
    int scale = 0;
};
ScaledDoubleDouble fast_exp(DoubleDouble x);
