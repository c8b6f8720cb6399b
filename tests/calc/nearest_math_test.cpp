/*
 * Runs the nearest_* functions over two tables and demands the expected double bit for bit, so a
 * result one step away from the nearest double fails. A row carries its function as a pointer; the
 * loop calls it on the input and hands the result to same_double together with the expected value.
 * The first table holds finite arguments whose exact results need careful rounding, the second the
 * zeros, infinities, NaN and the arguments that overflow or vanish. The rows share no state, so
 * their order does not matter.
 */
#include "calc/nearest_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// The common signature double(double) lets one table mix several functions; the name only serves
// the failure message.
struct MathCase {
    const char* name;
    double (*function)(double);
    double input;
    double expected;
};

// Plain == would accept 0.0 for -0.0 and reject NaN against NaN. Here the sign of zero counts,
// while two NaNs match whatever their sign or payload.
bool same_double(double a, double b) {
    return std::isnan(a) ? std::isnan(b)
                         : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Expected values are the exact results rounded to nearest; the digits after "=" are mpmath's at
// 600 bits. The rows reach the far ends of each function's range: huge angles, subnormals, the
// under- and overflow edges, and arguments next to 1 and π/2.
TEST(NearestMath, MatchesHighPrecisionReference) {
    // An expected value can look rounder than the exact one. For log(2.718281828459045) the exact
    // result is about 5.3e-17 below 1, and doubles just below 1 are 1.11e-16 apart, so it is less
    // than half a gap away and 1.0 is the nearest.
    const MathCase cases[] = {
        // = -0.81788191211590859704
        {"sin", nearest_sin, 1e300, -0.8178819121159085},
        // = 0.52321478539513894549
        {"cos", nearest_cos, 1e22, 0.523214785395139},
        // = 0.00496195478918406179 (the largest double)
        {"sin", nearest_sin, 1.7976931348623157e308, 0.004961954789184062},
        // = -1.24517343571840642168
        {"tan", nearest_tan, 1e16, -1.2451734357184063},
        // = 16331239353195369.755 (the double nearest π/2)
        {"tan", nearest_tan, 1.5707963267948966, 1.633123935319537e16},
        // = 6.12323399573676588613e-17
        {"cos", nearest_cos, 1.5707963267948966, 6.123233995736766e-17},
        // = 1.22464679914735317722e-16 (the double nearest π)
        {"sin", nearest_sin, 3.141592653589793, 1.2246467991473532e-16},
        {"sin", nearest_sin, 5e-324, 5e-324},
        // = -1.000000000000000025e-300
        {"tan", nearest_tan, -1e-300, -1e-300},
        {"cos", nearest_cos, 1e-300, 1.0},
        // = 2.4703282292061969e-324, just below half the smallest subnormal
        {"exp", nearest_exp, -745.1332191019412, 0.0},
        // = 2.4703282292064778e-324, just above it
        {"exp", nearest_exp, -745.1332191019411, 5e-324},
        // = 1.79769313486227321784e308
        {"exp", nearest_exp, 709.782712893384, 1.7976931348622732e308},
        // = 235385266837019985.408: shown in full, so every digit counts
        {"exp", nearest_exp, 40.0, 2.3538526683702e17},
        {"exp", nearest_exp, -1e-17, 1.0},
        {"exp", nearest_exp, 1e-300, 1.0},
        // = -744.44007192138126231
        {"log", nearest_log, 5e-324, -744.4400719213812},
        // = 709.78271289338399673
        {"log", nearest_log, 1.7976931348623157e308, 709.782712893384},
        // = 2.22044604925031283e-16
        {"log", nearest_log, 1.0000000000000002, 2.2204460492503128e-16},
        // = -1.11022302462515660205e-16
        {"log", nearest_log, 0.9999999999999999, -1.1102230246251565e-16},
        // = 0.99999999999999994682
        {"log", nearest_log, 2.718281828459045, 1.0},
    };
    for (const auto& c : cases) {
        // std::hexfloat stays set on the stream, so the input, result and expected value all print
        // in hexadecimal and a difference in the last bit shows.
        EXPECT_TRUE(same_double(c.function(c.input), c.expected))
            << c.name << '(' << std::hexfloat << c.input << ") gave " << c.function(c.input)
            << ", expected " << c.expected;
    }
}

TEST(NearestMath, SpecialValuesAsTheCLibrary) {
    // Exp passes the largest double near 709.78, so 710 gives infinity, and -746 lies below the
    // point near -745.13 where results round to zero. Sin and tan keep the sign of a zero
    // argument, whereas log gives -inf for either zero.
    const MathCase cases[] = {
        {"log", nearest_log, 0.0, -inf},
        {"log", nearest_log, -0.0, -inf},
        {"log", nearest_log, 1.0, 0.0},
        {"log", nearest_log, inf, inf},
        {"log", nearest_log, -1.0, not_a_number},
        {"log", nearest_log, -inf, not_a_number},
        {"log", nearest_log, not_a_number, not_a_number},
        {"exp", nearest_exp, 0.0, 1.0},
        {"exp", nearest_exp, -0.0, 1.0},
        {"exp", nearest_exp, inf, inf},
        {"exp", nearest_exp, -inf, 0.0},
        {"exp", nearest_exp, 710.0, inf},
        {"exp", nearest_exp, -746.0, 0.0},
        {"exp", nearest_exp, not_a_number, not_a_number},
        {"sin", nearest_sin, 0.0, 0.0},
        {"sin", nearest_sin, -0.0, -0.0},
        {"sin", nearest_sin, inf, not_a_number},
        {"sin", nearest_sin, not_a_number, not_a_number},
        {"cos", nearest_cos, -0.0, 1.0},
        {"cos", nearest_cos, -inf, not_a_number},
        {"tan", nearest_tan, -0.0, -0.0},
        {"tan", nearest_tan, inf, not_a_number},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(same_double(c.function(c.input), c.expected))
            << c.name << '(' << c.input << ") gave " << c.function(c.input) << ", expected "
            << c.expected;
    }
}

} // namespace
