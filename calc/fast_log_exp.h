#pragma once

#include "calc/double_double.h"

// Double-double logarithm and exponential, the quick first attempt at a correctly rounded
// result. Relative errors seen against 400-bit values: log 2^-104, exp 2^-103, and e^(y log x)
// 2^-96 (y log x up to 746 magnifies the logarithm's error); the bound keeps 2^16 in reserve.
inline constexpr double FAST_RELATIVE_ERROR = 0x1p-80;

// log x for a finite x > 0, with a relative error bound even next to 1.
DoubleDouble fast_log(double x);

// e^x as value · 2^scale, value within [0.99, 2); |x.hi| below 750.
struct ScaledDoubleDouble {
    DoubleDouble value;
    int scale = 0;
};
ScaledDoubleDouble fast_exp(DoubleDouble x);
