#pragma once

// Each gives the double nearest to the exact value (ties to even), without the C library's
// transcendental functions, so every platform gives the same bits: a double-double attempt
// first, then fixed-point evaluation with growing precision until the rounding is certain.

// Natural logarithm; NaN below 0, -infinity at 0.
double nearest_log(double x);
double nearest_exp(double x);
// x^y for a finite x > 0 and a finite y != 0.
double nearest_power_of_positive(double x, double y);
// Of an angle in radians; NaN for infinities.
double nearest_sin(double t);
double nearest_cos(double t);
double nearest_tan(double t);
