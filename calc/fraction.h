#pragma once

#include "calc/operators.h"

#include <cstdint>
#include <optional>

// integer_part + numerator / denominator, the remainder reduced to lowest terms when its
// numerator is 2 or more.
struct FractionResult {
    std::int32_t integer_part;
    std::int32_t numerator;
    std::int32_t denominator;

    bool operator==(const FractionResult&) const = default;
};

// (a1 / b1) op (a2 / b2) through truncated cross products. Nothing when a cross product is not
// finite or truncates outside int32, or when the integer part lies outside int32: the result
// would be plainly wrong. A zero denominator product is not refused: it gives the integer part 0
// over the denominator 0.
std::optional<FractionResult> calc_fraction(Operator op, double a1, double b1, double a2,
                                            double b2);
