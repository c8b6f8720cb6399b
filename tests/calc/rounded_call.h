#pragma once

#include "calc/nearest_math.h"
#include "calc/power.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

// The functions calc/ rounds correctly: the unrounded values behind the windows' results.
enum class RoundedFunction { Log, Exp, Sin, Cos, Tan, Pow };

inline constexpr RoundedFunction ROUNDED_FUNCTIONS[] = {
    RoundedFunction::Log, RoundedFunction::Exp, RoundedFunction::Sin,
    RoundedFunction::Cos, RoundedFunction::Tan, RoundedFunction::Pow,
};

inline const char* function_name(RoundedFunction function) {
    switch (function) {
    case RoundedFunction::Log:
        return "log";
    case RoundedFunction::Exp:
        return "exp";
    case RoundedFunction::Sin:
        return "sin";
    case RoundedFunction::Cos:
        return "cos";
    case RoundedFunction::Tan:
        return "tan";
    case RoundedFunction::Pow:
        return "pow";
    }
    return "?";
}

// y is the exponent of pow, unused by the others.
struct RoundedCall {
    RoundedFunction function = RoundedFunction::Log;
    double x = 0.0;
    double y = 0.0;
};

inline double calc_value(const RoundedCall& call) {
    switch (call.function) {
    case RoundedFunction::Log:
        return nearest_log(call.x);
    case RoundedFunction::Exp:
        return nearest_exp(call.x);
    case RoundedFunction::Sin:
        return nearest_sin(call.x);
    case RoundedFunction::Cos:
        return nearest_cos(call.x);
    case RoundedFunction::Tan:
        return nearest_tan(call.x);
    case RoundedFunction::Pow:
        return calc_power(call.x, call.y);
    }
    return std::nan("");
}

// The same bits, or NaN on both sides (NaN's payload is not part of the result).
inline bool same_bits(double a, double b) {
    return std::isnan(a) ? std::isnan(b)
                         : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

inline std::string hex_text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

// "pow(0x1.8p+1, 0x1.1p+5)": exact inputs, ready to paste into a table row.
inline std::string describe(const RoundedCall& call) {
    std::string text = std::string(function_name(call.function)) + '(' + hex_text(call.x);
    if (call.function == RoundedFunction::Pow) {
        text += ", " + hex_text(call.y);
    }
    return text + ')';
}
