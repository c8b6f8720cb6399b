#pragma once

// Natural logarithm, rounded to three places; 0 gives -infinity, a negative x NaN.
double calc_logarithm(double x);
// e to the power x, rounded to three places.
double calc_antilogarithm(double x);
