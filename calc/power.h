#pragma once

// base to the power exponent, unrounded. A negative base with a non-integer exponent gives NaN;
// results beyond a double give infinity. Refusing a zero base or exponent is the caller's part.
double calc_power(double base, double exponent);
