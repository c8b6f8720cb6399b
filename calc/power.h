#pragma once

// base to the power exponent: the double nearest to the exact power, the same on every platform.
// Special values as C's pow: a negative base with a non-integer exponent gives NaN, results
// beyond a double give infinity or 0. Refusing a zero base or exponent is the caller's part.
double calc_power(double base, double exponent);
