#pragma once

#include <optional>

// x^y rounded to nearest (ties to even) when it is a dyadic rational m · 2^e with an odd m below
// 2^64, which covers every case where x^y is a double or lies halfway between two; nothing
// otherwise. x > 0 and y non-zero, both finite.
std::optional<double> dyadic_power(double x, double y);
