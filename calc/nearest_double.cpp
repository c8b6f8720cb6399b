#include "calc/nearest_double.h"

#include "calc/double_bits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int SIGNIFICAND_BITS = 53;
constexpr int SMALLEST_EXPONENT = -1074; // of the smallest subnormal
// Slack for the rounding of the decision's own arithmetic.
constexpr double SAFETY = 1.0 - 0x1p-40;

// Exponent of the last significand bit of doubles in [2^e, 2^(e+1)).
int grid_exponent(int value_exponent) {
    return std::max(value_exponent - (SIGNIFICAND_BITS - 1), SMALLEST_EXPONENT);
}

WideNatural ceiling(double units) {
    // Errors come from sums of rounded doubles: widen them a little before use.
    const double widened = std::ceil(units * (1.0 + 0x1p-40)) + 1.0;
    const DoubleParts parts = odd_parts(widened);
    return WideNatural(parts.significand) << parts.exponent;
}

} // namespace

std::optional<double> nearest_if_decided(DoubleDouble v, int scale, double relative_error) {
    const double h = v.hi;
    const int h_exponent = binary_exponent(h);
    const double slack = h * relative_error;
    if (h_exponent + scale - (SIGNIFICAND_BITS - 1) >= SMALLEST_EXPONENT) {
        // Normal result: h itself is the candidate; the gap below a power of two is half.
        const double half_gap = power_of_two(h_exponent - SIGNIFICAND_BITS);
        const double half_gap_below = h == power_of_two(h_exponent) ? half_gap / 2 : half_gap;
        if (v.lo + slack < half_gap * SAFETY && slack - v.lo < half_gap_below * SAFETY) {
            return scale_by_power_of_two(h, scale);
        }
        return std::nullopt;
    }
    // Subnormal result: count in steps of 2^-1074, so h / step has fewer than 53 integer bits.
    const int step_exponent = SMALLEST_EXPONENT - scale;
    const double steps = scale_by_power_of_two(h, -step_exponent);
    const auto whole = static_cast<double>(static_cast<std::int64_t>(steps));
    const double fraction = steps - whole;
    const double nearest = fraction < 0.5 ? whole : whole + 1.0;
    const double residual = (steps - nearest) + scale_by_power_of_two(v.lo, -step_exponent);
    if (std::fabs(residual) + scale_by_power_of_two(slack, -step_exponent) < 0.5 * SAFETY) {
        return scale_by_power_of_two(nearest, SMALLEST_EXPONENT);
    }
    return std::nullopt;
}

std::optional<double> nearest_if_decided(bool negative, const WideNatural& n, int exponent,
                                         double error) {
    const double sign = negative ? -1.0 : 1.0;
    const WideNatural error_units = error == 0.0 ? WideNatural() : ceiling(error);
    const int length = n.bit_length();
    const int value_exponent = length == 0 ? SMALLEST_EXPONENT : length - 1 + exponent;
    // The grid's step, in units of 2^exponent.
    const int step_bits = grid_exponent(value_exponent) - exponent;
    if (step_bits <= 0) {
        if (!error_units.is_zero()) {
            return std::nullopt;
        }
        return sign * scale_by_power_of_two(static_cast<double>(n.bits_from(0)), exponent);
    }
    if (!error_units.is_zero() && error_units.bit_length() > step_bits - 2) {
        // Not below a quarter step.
        return std::nullopt;
    }
    const WideNatural steps = n >> step_bits;
    const WideNatural remainder = n - (steps << step_bits);
    const WideNatural half = WideNatural::power_of_two(step_bits - 1);
    std::uint64_t nearest = steps.bits_from(0);
    if (remainder + error_units < half) {
        // stays
    } else if (remainder > half + error_units) {
        ++nearest;
    } else if (error_units.is_zero() && remainder == half) {
        nearest += nearest % 2;
    } else {
        return std::nullopt;
    }
    return sign * scale_by_power_of_two(static_cast<double>(nearest), exponent + step_bits);
}
