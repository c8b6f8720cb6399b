#pragma once

#include "calc/double_double.h"
#include "calc/wide_natural.h"

#include <optional>

// The double nearest to (v.hi + v.lo) · 2^scale · (1 + θ), |θ| <= relative_error, when every
// value in that range rounds to the same double; nothing when they straddle a midpoint.
// Requires v.hi > 0 and |v.lo| <= ulp(v.hi) / 2.
std::optional<double> nearest_if_decided(DoubleDouble v, int scale, double relative_error);

// The same for ±n · 2^exponent within error · 2^exponent. With no error an exact midpoint
// rounds to the even neighbour.
std::optional<double> nearest_if_decided(bool negative, const WideNatural& n, int exponent,
                                         double error);
