#pragma once

#include "calc/double_double.h"
#include "calc/wide_natural.h"

#include <array>

// Fraction bits of the table of 2/π. The largest double is m · 2^971 with m below 2^53, so its
// product with the table still has 1280 - 971 = 309 bits below the units of t · 2/π.
inline constexpr int TWO_OVER_PI_BITS = 1280;
inline constexpr int ANGLE_SERIES_TERMS = 14;

// Constants of the double-double sine and cosine, computed once at high precision.
struct AngleTables {
    // 2/π · 2^TWO_OVER_PI_BITS, truncated, within 2 of the exact value.
    WideNatural two_over_pi;
    DoubleDouble half_pi;
    // Steps of the series: sin r = r (1 - r^2 s1 (1 - r^2 s2 (...))) with sk = 1 / (2k (2k + 1)),
    // cos r = 1 - r^2 c1 (1 - r^2 c2 (...)) with ck = 1 / ((2k - 1) 2k).
    std::array<DoubleDouble, ANGLE_SERIES_TERMS + 1> sine_steps{};
    std::array<DoubleDouble, ANGLE_SERIES_TERMS + 1> cosine_steps{};
};

const AngleTables& angle_tables();
