#include "calc/fast_sine_cosine.h"

#include "calc/angle_tables.h"
#include "calc/double_bits.h"
#include "calc/wide_natural.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Fraction bits of t · 2/π kept: the fraction is at least 2^-62 for any double, so more than 190
// of them are significant.
constexpr int KEPT_FRACTION_BITS = 256;

struct QuarterTurns {
    std::uint64_t count = 0; // modulo 4
    DoubleDouble rest;       // in quarter turns, within [-1/2, 1/2]
};

// n · 2^exponent, to 106 bits.
DoubleDouble to_double_double(const WideNatural& n, int exponent) {
    const int length = n.bit_length();
    const int top_shift = std::max(0, length - 53);
    const std::uint64_t top = n.bits_from(top_shift);
    const WideNatural rest = n - (WideNatural(top) << top_shift);
    const int rest_shift = std::max(0, rest.bit_length() - 53);
    return quick_two_sum(scale_by_power_of_two(static_cast<double>(top), top_shift + exponent),
                         scale_by_power_of_two(static_cast<double>(rest.bits_from(rest_shift)),
                                               rest_shift + exponent));
}

// |t| · 2/π as a whole number of quarter turns and the rest. |t| = m · 2^e, and the table holds
// 2/π · 2^N, so the units of |t| · 2/π sit at bit N - e of m times the table. Table bits above
// N - e + 2 add multiples of 4 only, and those far below the kept fraction change none of it.
QuarterTurns quarter_turns(double t) {
    const AngleTables& tables = angle_tables();
    const DoubleParts parts = normalized_parts(t);
    const int units = TWO_OVER_PI_BITS - parts.exponent;
    const int low = std::max(0, units - KEPT_FRACTION_BITS);
    const int high = units + 2;
    WideNatural window = tables.two_over_pi >> low;
    window -= (tables.two_over_pi >> high) << (high - low);
    const WideNatural product = window * WideNatural(parts.significand);

    const int point = units - low;
    const WideNatural whole = product >> point;
    WideNatural fraction = product - (whole << point);
    QuarterTurns turns{whole.bits_from(0) % 4, {}};
    bool negative = false;
    // Past half a quarter turn: the next one, less what is missing.
    if (fraction.bit(point - 1)) {
        turns.count = (turns.count + 1) % 4;
        fraction = WideNatural::power_of_two(point) - fraction;
        negative = true;
    }
    turns.rest = to_double_double(fraction, -point);
    if (negative) {
        turns.rest = negate(turns.rest);
    }
    return turns;
}

} // namespace

SineCosine fast_sine_cosine(double t) {
    const AngleTables& tables = angle_tables();
    const QuarterTurns turns = quarter_turns(std::fabs(t));
    const DoubleDouble r = multiply(turns.rest, tables.half_pi);
    const DoubleDouble r2 = multiply(r, r);
    const DoubleDouble one{1.0, 0.0};
    DoubleDouble sine_series = one;
    DoubleDouble cosine_series = one;
    for (int k = ANGLE_SERIES_TERMS; k >= 1; --k) {
        sine_series = add(one, negate(multiply(multiply(r2, tables.sine_steps[k]), sine_series)));
        cosine_series =
            add(one, negate(multiply(multiply(r2, tables.cosine_steps[k]), cosine_series)));
    }
    const DoubleDouble sine = multiply(sine_series, r);
    const DoubleDouble cosine = cosine_series;

    // Quarter turns j: sin t = sin r, cos r, -sin r, -cos r for j mod 4 = 0, 1, 2, 3.
    SineCosine result =
        turns.count % 2 == 0 ? SineCosine{sine, cosine} : SineCosine{cosine, negate(sine)};
    if (turns.count >= 2) {
        result = {negate(result.sine), negate(result.cosine)};
    }
    if (t < 0) {
        result.sine = negate(result.sine);
    }
    return result;
}
