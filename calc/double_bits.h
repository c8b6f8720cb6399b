#pragma once

#include <bit>
#include <cstdint>

// A finite non-zero double as ±significand · 2^exponent.
struct DoubleParts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// Significand in [2^52, 2^53), subnormals included.
inline DoubleParts normalized_parts(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    DoubleParts parts{(bits >> 63) != 0, bits & ((std::uint64_t{1} << 52) - 1), 0};
    if (biased == 0) {
        const int shift = std::countl_zero(parts.significand) - 11;
        parts.significand <<= shift;
        parts.exponent = -1074 - shift;
    } else {
        parts.significand |= std::uint64_t{1} << 52;
        parts.exponent = biased - 1075;
    }
    return parts;
}

// Odd significand.
inline DoubleParts odd_parts(double x) {
    DoubleParts parts = normalized_parts(x);
    const int zeros = std::countr_zero(parts.significand);
    parts.significand >>= zeros;
    parts.exponent += zeros;
    return parts;
}

// 2^exponent for exponent in [-1022, 1023].
inline double power_of_two(int exponent) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// x · 2^exponent for x >= 1 or exponent >= -1022, exact whenever the result is representable
// (and infinity beyond the largest double).
inline double scale_by_power_of_two(double x, int exponent) {
    while (exponent > 1023) {
        x *= power_of_two(1023);
        exponent -= 1023;
    }
    while (exponent < -1022) {
        x *= power_of_two(-1022);
        exponent += 1022;
    }
    return x * power_of_two(exponent);
}

// floor(log2 |x|) for a finite non-zero x.
inline int binary_exponent(double x) {
    return normalized_parts(x).exponent + 52;
}
