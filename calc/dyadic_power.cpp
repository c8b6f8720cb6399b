#include "calc/dyadic_power.h"

#include "calc/double_bits.h"
#include "calc/nearest_double.h"
#include "calc/wide_natural.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Beyond this, odd^n overflows 64 bits (odd >= 3) or 2^(a n) lies far outside the doubles.
constexpr std::int64_t EXPONENT_LIMIT = 4096;

std::optional<std::uint64_t> exact_square_root(std::uint64_t n) {
    // n < 2^53 converts exactly and sqrt is correctly rounded, so the guess is off by at most 1.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n) {
        --root;
    }
    while ((root + 1) * (root + 1) <= n) {
        ++root;
    }
    if (root * root != n) {
        return std::nullopt;
    }
    return root;
}

std::optional<std::uint64_t> integer_power(std::uint64_t base, std::int64_t exponent) {
    std::uint64_t power = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        if (power > std::numeric_limits<std::uint64_t>::max() / base) {
            return std::nullopt;
        }
        power *= base;
    }
    return power;
}

} // namespace

// x = X 2^a and y = Y 2^g with X and Y odd. For g < 0, x^y = (X^(1/2^-g) 2^(a/2^-g))^Y is
// dyadic only if X is a perfect 2^-g-th power and 2^-g divides a; an odd part above 1 must then
// be raised to a positive integer.
std::optional<double> dyadic_power(double x, double y) {
    const DoubleParts base = odd_parts(x);
    const DoubleParts exponent = odd_parts(y);
    std::uint64_t odd = base.significand;
    std::int64_t binary = base.exponent;
    for (int root = exponent.exponent; root < 0; ++root) {
        const std::optional<std::uint64_t> half = exact_square_root(odd);
        if (binary % 2 != 0 || !half) {
            return std::nullopt;
        }
        odd = *half;
        binary /= 2;
    }
    if (exponent.exponent >= 0 && std::fabs(y) > EXPONENT_LIMIT) {
        return std::nullopt;
    }
    const std::int64_t magnitude = exponent.exponent >= 0
                                       ? static_cast<std::int64_t>(std::fabs(y))
                                       : static_cast<std::int64_t>(exponent.significand);
    const std::int64_t n = exponent.negative ? -magnitude : magnitude;
    if (magnitude > EXPONENT_LIMIT || (odd != 1 && n < 0)) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> power = integer_power(odd, n < 0 ? 0 : n);
    if (!power || std::abs(binary * n) > EXPONENT_LIMIT) {
        return std::nullopt;
    }
    return nearest_if_decided(false, WideNatural(*power), static_cast<int>(binary * n), 0.0);
}
