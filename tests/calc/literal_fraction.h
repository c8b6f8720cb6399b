#pragma once

#include "calc/fraction.h"
#include "calc/numeric.h"

#include <cmath>
#include <cstdint>

// The fraction calculation exactly as first designed: the integer part goes through its field
// text and back, and the remainder is reduced by trial division of every d from 2 up to it.
// It serves as the reference for calc_fraction; it wraps where calc_fraction refuses.
inline double literal_remainder(double x, double y) {
    return x - (y * std::trunc(x / y));
}

inline FractionResult literal_fraction(Operator op, double a1, double b1, double a2, double b2) {
    std::int32_t n = 0;
    std::int32_t m = 0;
    switch (op) {
    case Operator::Add:
        n = trunc_int((a1 * b2) + (a2 * b1));
        m = trunc_int(b1 * b2);
        break;
    case Operator::Subtract:
        n = trunc_int((a1 * b2) - (a2 * b1));
        m = trunc_int(b1 * b2);
        break;
    case Operator::Multiply:
        n = trunc_int(a1 * a2);
        m = trunc_int(b1 * b2);
        break;
    case Operator::Divide:
        n = trunc_int(a1 * b2);
        m = trunc_int(b1 * a2);
        break;
    }
    const std::int32_t i = floor_int(static_cast<double>(n) / static_cast<double>(m));
    const double i_read_back = text_to_number(number_to_text(i));
    n = trunc_int(static_cast<double>(n) - (i_read_back * static_cast<double>(m)));

    const std::int64_t largest_divisor = n;
    for (std::int64_t d = 2; d <= largest_divisor; ++d) {
        const auto divisor = static_cast<double>(d);
        while (near_zero(literal_remainder(n, divisor)) &&
               near_zero(literal_remainder(m, divisor))) {
            n = trunc_int(static_cast<double>(n) / divisor);
            m = trunc_int(static_cast<double>(m) / divisor);
        }
    }
    return FractionResult{i, n, m};
}
