/*
 * Settles NaN, zero and infinite operands in a fixed order, so that nearest_power_of_positive
 * receives only a finite positive base and a finite non-zero exponent. The sign of a negative base
 * is restored afterwards when the exponent is odd.
 */
#include "calc/power.h"

#include "calc/double_bits.h"
#include "calc/nearest_math.h"

#include <cmath>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// For a finite non-zero y.
bool is_integer(double y) {
    // 6 is 3 * 2^1, an even integer; 2.5 is 5 * 2^-1, not an integer.
    return odd_parts(y).exponent >= 0;
}

bool is_odd_integer(double y) {
    return odd_parts(y).exponent == 0;
}

} // namespace

double calc_power(double base, double exponent) {
    // Must precede the NaN test: NaN to the power 0 and 1 to the power NaN are both 1.
    if (exponent == 0 || base == 1) {
        return 1.0;
    }
    if (std::isnan(base) || std::isnan(exponent)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (std::isinf(exponent)) {
        if (base == -1) {
            return 1.0;
        }
        // 0.5 to minus infinity and 2 to plus infinity grow without bound; the opposite pairings
        // give 0.
        return (std::fabs(base) < 1) == (exponent < 0) ? inf : 0.0;
    }
    const bool odd = is_odd_integer(exponent);
    if (base == 0) {
        if (exponent < 0) {
            return odd ? std::copysign(inf, base) : inf;
        }
        return odd ? base : 0.0;
    }
    if (std::isinf(base)) {
        const double magnitude = exponent < 0 ? 0.0 : inf;
        return base < 0 && odd ? -magnitude : magnitude;
    }
    if (base < 0 && !is_integer(exponent)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double magnitude = nearest_power_of_positive(std::fabs(base), exponent);
    return base < 0 && odd ? -magnitude : magnitude;
}
