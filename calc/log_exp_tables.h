#pragma once

#include "calc/double_double.h"

#include <array>

inline constexpr int LOG_EXP_TABLE_SIZE = 128;
inline constexpr int SERIES_TERMS = 16;

// Constants of the double-double logarithm and exponential, computed once at high precision.
struct LogExpTables {
    // Per leading 7 fraction bits of a significand m in [1, 2): m · reciprocal lies within
    // 2^-7 of 1, and log m = adjust · ln 2 - log_reciprocal + log(m · reciprocal).
    std::array<double, LOG_EXP_TABLE_SIZE> reciprocal{};
    std::array<int, LOG_EXP_TABLE_SIZE> adjust{};
    std::array<DoubleDouble, LOG_EXP_TABLE_SIZE> minus_log_reciprocal{};
    // 2^(j / 128).
    std::array<DoubleDouble, LOG_EXP_TABLE_SIZE> exp2{};
    // 1 / n.
    std::array<DoubleDouble, SERIES_TERMS + 1> inverse{};
    // ln 2 = ln2[0] + ln2[1] + ln2[2]; ln2[0] has 35 significant bits, so multiples of it by
    // integers below 2^18 are exact.
    std::array<double, 3> ln2{};
};

const LogExpTables& log_exp_tables();
