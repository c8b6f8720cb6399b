#pragma once

// Unrounded; a negative x gives NaN.
double calc_square_root(double x);
