/*
 * Compares calc_value() bit for bit with results that MPFR rounds correctly, for log, exp, sin,
 * cos, tan and pow. Random families draw calls from a seeded generator, and hard families build
 * fixed lists around poles, zeros, ties and range limits; both go through expect_agreement(). A
 * third table holds single calls whose exact values lie extremely close to a rounding midpoint,
 * and each row first proves that closeness with MPFR. The tables at namespace scope feed
 * parameterised tests, so a new row becomes a new test without further code.
 */
#include "calc/numeric.h"
#include "tests/calc/mpfr_reference.h"
#include "tests/calc/rounded_call.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using Random = std::mt19937_64;
using Calls = std::vector<RoundedCall>;

constexpr RoundedFunction LOG = RoundedFunction::Log;
constexpr RoundedFunction EXP = RoundedFunction::Exp;
constexpr RoundedFunction SIN = RoundedFunction::Sin;
constexpr RoundedFunction COS = RoundedFunction::Cos;
constexpr RoundedFunction TAN = RoundedFunction::Tan;
constexpr RoundedFunction POW = RoundedFunction::Pow;
constexpr RoundedFunction ANGLE_FUNCTIONS[] = {SIN, COS, TAN};

constexpr double SMALLEST = std::numeric_limits<double>::denorm_min();
constexpr double SMALLEST_NORMAL = std::numeric_limits<double>::min();
constexpr double LARGEST = std::numeric_limits<double>::max();
constexpr double inf = std::numeric_limits<double>::infinity();

constexpr std::uint64_t SEED = 20240521;
constexpr int DRAWS = 4000;

// Uniform over the bit patterns from low to high, both positive: every binade alike.
double any_between(Random& random, double low, double high) {
    // Positive doubles sort in the same order as their bit patterns, so an integer range over the
    // patterns covers exactly the doubles from low to high. Between 1 and 4, about half the draws
    // fall below 2, where a draw uniform in value would put only a third.
    std::uniform_int_distribution<std::uint64_t> pattern(std::bit_cast<std::uint64_t>(low),
                                                         std::bit_cast<std::uint64_t>(high));
    return std::bit_cast<double>(pattern(random));
}

double uniform(Random& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

std::int64_t count_between(Random& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

// The conversion is exact for the ranges used here, which lie far below 2^53.
double whole(Random& random, std::int64_t low, std::int64_t high) {
    return static_cast<double>(count_between(random, low, high));
}

double either_sign(Random& random, double x) {
    return random() % 2 == 0 ? x : -x;
}

// count ulps away from x, either way.
double ulps_away(double x, std::int64_t count) {
    // A negative count wraps when made unsigned, and the addition then subtracts it. From 1.0, a
    // count of 1 gives 1 + 2^-52 and -1 gives 1 - 2^-53, as the spacing halves below 1. For a
    // negative x, a positive count would move away from zero.
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) +
                                 static_cast<std::uint64_t>(count));
}

// Any bits at all: NaN, infinities, zeros, subnormals and negatives included.
double any_bits(Random& random) {
    return std::bit_cast<double>(random());
}

// An exponent that takes x^y to e^target.
double exponent_for(double x, double target) {
    // x^y is e^(y · log x), so y is target / log x: for x = 10 and target 709 it is about 307.9.
    // Rounding makes the target approximate. x = 1 divides by zero and normally gives an infinite
    // exponent, which is still a valid call to compare.
    return target / std::log(x);
}

// draw is a plain function pointer, so the lambdas below may not capture anything and get their
// randomness only through the argument.
struct RandomFamily {
    const char* name;
    int count;
    RoundedCall (*draw)(Random&);
};

// Seeded random inputs over everything a window can pass: any double typed, and the angles that
// the conversion from degrees gives.
const RandomFamily RANDOM_FAMILIES[] = {
    {"LogAnyPositive", DRAWS,
     [](Random& r) {
         return RoundedCall{LOG, any_between(r, SMALLEST, LARGEST)};
     }},
    {"LogSubnormal", DRAWS,
     [](Random& r) {
         return RoundedCall{LOG, any_between(r, SMALLEST, SMALLEST_NORMAL)};
     }},
    {"LogWithinAMillionUlpsOfOne", DRAWS,
     [](Random& r) {
         // 2^20 steps either way, with 1.0 itself among the possible draws. The logarithm passes
         // through zero there, so a small absolute error would be a large relative one.
         return RoundedCall{LOG, ulps_away(1.0, count_between(r, -1 << 20, 1 << 20))};
     }},
    {"LogWithinAThousandthOfOne", DRAWS,
     [](Random& r) {
         return RoundedCall{LOG, uniform(r, 0.999, 1.001)};
     }},
    {"ExpWholeRange", DRAWS,
     [](Random& r) {
         // Runs past both ends: e^x overflows above about 709.78 and rounds to zero below about
         // -745.13.
         return RoundedCall{EXP, uniform(r, -746, 746)};
     }},
    {"ExpSmall", DRAWS,
     [](Random& r) {
         return RoundedCall{EXP, either_sign(r, any_between(r, 0x1p-60, 1.0))};
     }},
    {"ExpTiny", DRAWS,
     [](Random& r) {
         // So close to zero that e^x rounds to exactly 1, since x is far less than half the
         // spacing of doubles beside 1.
         return RoundedCall{EXP, either_sign(r, any_between(r, SMALLEST, 0x1p-60))};
     }},
    {"ExpSubnormalResults", DRAWS,
     [](Random& r) {
         // Covers all subnormal results and a little on each side: they begin below about -708.40
         // and give way to zero near -745.13.
         return RoundedCall{EXP, uniform(r, -745.2, -708.3)};
     }},
    {"ExpNextToOverflow", DRAWS,
     [](Random& r) {
         return RoundedCall{EXP, uniform(r, 709.0, 709.8)};
     }},
    {"SinTypedDegrees", DRAWS,
     [](Random& r) {
         return RoundedCall{SIN, degrees_to_radians(uniform(r, -1e6, 1e6))};
     }},
    {"CosTypedDegrees", DRAWS,
     [](Random& r) {
         return RoundedCall{COS, degrees_to_radians(uniform(r, -1e6, 1e6))};
     }},
    {"TanTypedDegrees", DRAWS,
     [](Random& r) {
         return RoundedCall{TAN, degrees_to_radians(uniform(r, -1e6, 1e6))};
     }},
    {"SinWholeDegrees", DRAWS,
     [](Random& r) {
         return RoundedCall{SIN, degrees_to_radians(whole(r, -1000000, 1000000))};
     }},
    {"CosWholeDegrees", DRAWS,
     [](Random& r) {
         return RoundedCall{COS, degrees_to_radians(whole(r, -1000000, 1000000))};
     }},
    {"TanWholeDegrees", DRAWS,
     [](Random& r) {
         return RoundedCall{TAN, degrees_to_radians(whole(r, -1000000, 1000000))};
     }},
    {"SinOneTurn", DRAWS,
     [](Random& r) {
         return RoundedCall{SIN, uniform(r, -7, 7)};
     }},
    {"CosOneTurn", DRAWS,
     [](Random& r) {
         return RoundedCall{COS, uniform(r, -7, 7)};
     }},
    {"TanOneTurn", DRAWS,
     [](Random& r) {
         return RoundedCall{TAN, uniform(r, -7, 7)};
     }},
    {"SinAnyAngle", DRAWS,
     [](Random& r) {
         // Most of these angles are extremely small or extremely large. The large ones need a
         // value of π with far more digits than a double holds to find their place within a turn.
         return RoundedCall{SIN, either_sign(r, any_between(r, SMALLEST, LARGEST))};
     }},
    {"CosAnyAngle", DRAWS,
     [](Random& r) {
         return RoundedCall{COS, either_sign(r, any_between(r, SMALLEST, LARGEST))};
     }},
    {"TanAnyAngle", DRAWS,
     [](Random& r) {
         return RoundedCall{TAN, either_sign(r, any_between(r, SMALLEST, LARGEST))};
     }},
    {"PowResultsInRange", DRAWS,
     [](Random& r) {
         // Keeps e^target finite and above zero, so the draws are spent on results that need
         // rounding.
         const double x = any_between(r, SMALLEST, LARGEST);
         return RoundedCall{POW, x, exponent_for(x, uniform(r, -744, 709))};
     }},
    {"PowBaseNextToOne", DRAWS,
     [](Random& r) {
         // A base this close to 1 needs a huge exponent: 1 + 2^-52 reaches e^709 only at about 709
         // · 2^52. Any error in the logarithm is multiplied by that exponent.
         const double x = ulps_away(1.0, count_between(r, -1 << 20, 1 << 20));
         return RoundedCall{POW, x, exponent_for(x, uniform(r, -744, 709))};
     }},
    {"PowSubnormalResults", DRAWS,
     [](Random& r) {
         const double x = uniform(r, 0.01, 100);
         return RoundedCall{POW, x, exponent_for(x, uniform(r, -745.2, -708.3))};
     }},
    {"PowNextToOverflow", DRAWS,
     [](Random& r) {
         const double x = uniform(r, 0.01, 100);
         return RoundedCall{POW, x, exponent_for(x, uniform(r, 709.0, 709.8))};
     }},
    {"PowIntegerExponents", DRAWS,
     [](Random& r) {
         // Negative bases are drawn here because a whole exponent gives them a real result. The
         // extremes, 2^30 to the power of 64 or -64, lie beyond both ends of the double range.
         return RoundedCall{POW, either_sign(r, any_between(r, 0x1p-30, 0x1p30)),
                            whole(r, -64, 64)};
     }},
    {"PowSmallIntegers", DRAWS,
     [](Random& r) {
         return RoundedCall{POW, whole(r, -100, 100), whole(r, -100, 100)};
     }},
    {"PowHalfIntegerExponents", DRAWS,
     [](Random& r) {
         // Bases stay positive, since a negative base with a fractional exponent gives NaN.
         return RoundedCall{POW, any_between(r, 0x1p-60, 0x1p60), whole(r, -40, 40) + 0.5};
     }},
    {"PowAnyBits", DRAWS,
     [](Random& r) {
         return RoundedCall{POW, any_bits(r), any_bits(r)};
     }},
};

// Neighbours of the doubles nearest to multiples of π/2, where tan has its poles and sin and cos
// their zeros, for small multiples and for a few far out.
Calls next_to_multiples_of_half_pi() {
    std::vector<double> multiples;
    // Runs through odd and even multiples alike: tan has its poles and cos its zeros at the odd
    // ones, sin and tan their zeros at the even ones.
    for (int k = 1; k <= 64; ++k) {
        multiples.push_back(k);
    }
    for (const double k : {1e6 + 1, 0x1p30 + 1, 0x1p52 + 1, 0x1p60 + 1, 1e20, 1e100, 1e300}) {
        multiples.push_back(k);
    }
    Calls calls;
    for (const double k : multiples) {
        const double nearest = mpfr_nearest_multiple_of_half_pi(k);
        // Seven neighbours, three functions and two signs make 42 calls for each multiple. The
        // negation comes after the step, so each negative angle mirrors a positive one exactly.
        for (std::int64_t away = -3; away <= 3; ++away) {
            for (const RoundedFunction f : ANGLE_FUNCTIONS) {
                calls.push_back({f, ulps_away(nearest, away)});
                calls.push_back({f, -ulps_away(nearest, away)});
            }
        }
    }
    return calls;
}

// The windows' own poles and zeros: whole multiples of 90 degrees, converted with the short π.
Calls quarter_turns_in_degrees() {
    Calls calls;
    // Reaches 360000 degrees either way. The rounded conversion lands beside the true multiple of
    // π/2, at a distance that grows with the angle, so tan gives large finite values there.
    for (int k = -4000; k <= 4000; ++k) {
        for (const RoundedFunction f : ANGLE_FUNCTIONS) {
            calls.push_back({f, degrees_to_radians(90.0 * k)});
        }
    }
    return calls;
}

Calls next_to_one() {
    Calls calls;
    for (std::int64_t away = -256; away <= 256; ++away) {
        calls.push_back({LOG, ulps_away(1.0, away)});
        calls.push_back({POW, ulps_away(1.0, away), 0.5});
        calls.push_back({POW, ulps_away(1.0, away), 1.5});
        calls.push_back({POW, ulps_away(1.0, away), -0.5});
    }
    // From k = 53 upward 1 + 2^-k rounds to 1.0, and 1 - 2^-k does so from k = 54, so the later
    // log calls repeat log(1). The exp arguments stay exact for every k.
    for (int k = 1; k <= 60; ++k) {
        calls.push_back({LOG, 1.0 + std::ldexp(1.0, -k)});
        calls.push_back({LOG, 1.0 - std::ldexp(1.0, -k)});
        calls.push_back({EXP, std::ldexp(1.0, -k)});
        calls.push_back({EXP, -std::ldexp(1.0, -k)});
    }
    return calls;
}

// Whole powers that are doubles or lie exactly halfway between two: ties go to the even one.
Calls exact_powers() {
    Calls calls;
    for (int base = 2; base <= 40; ++base) {
        // 3^33 is below 2^53 and therefore exact. 3^34 is odd and lies between 2^53 and 2^54,
        // where doubles are 2 apart, so it falls exactly halfway between two of them.
        for (int n = 1; n <= 80; ++n) {
            calls.push_back({POW, static_cast<double>(base), static_cast<double>(n)});
            calls.push_back({POW, -static_cast<double>(base), static_cast<double>(n)});
            // base^2 raised to n + 1/2 is base^(2n + 1).
            calls.push_back({POW, static_cast<double>(base * base), n + 0.5});
            // 1 / base is exact only for powers of two. For the other bases the result lies close
            // to base^n without being equal to it.
            calls.push_back({POW, 1.0 / base, static_cast<double>(-n)});
        }
    }
    return calls;
}

// calls builds its list when the test runs, so no MPFR work is done while the tables are
// initialised.
struct HardFamily {
    const char* name;
    Calls (*calls)();
};

const HardFamily HARD_FAMILIES[] = {
    {"NextToMultiplesOfHalfPi", next_to_multiples_of_half_pi},
    {"QuarterTurnsInDegrees", quarter_turns_in_degrees},
    {"NextToOne", next_to_one},
    {"ExactPowers", exact_powers},
    {"SubnormalResults",
     [] {
         // 0.5^1074 is the smallest subnormal itself. 0.5^1074.5 is about 0.71 of it and
         // 0.5^1073.5 about 1.41, and both round to it. Squaring -2^-537 gives it exactly, with a
         // positive sign.
         return Calls{
             // Just below and just above half the smallest subnormal.
             {EXP, -745.1332191019412},
             {EXP, -745.1332191019411},
             {EXP, -708.3964185322641},
             {EXP, -709.0895657128241},
             {POW, 0.5, 1074},
             {POW, 0.5, 1075}, // exactly half the smallest subnormal: ties to 0
             {POW, 0.5, 1074.5},
             {POW, 0.5, 1073.5},
             {POW, 2.0, -1074.0000000000002},
             {POW, 0x1.8p-359, 3},
             {POW, 0x1.8p-1000, 1.0625},
             {POW, -0x1p-537, 2},
             {POW, SMALLEST, 1.0},
             {POW, SMALLEST, 0.5},
             {POW, SMALLEST_NORMAL, 1.0000000000000002},
             {SIN, SMALLEST},
             {SIN, -0x1.8p-1040},
             {TAN, SMALLEST_NORMAL},
             {COS, SMALLEST},
         };
     }},
    {"FarAngles",
     [] {
         Calls calls;
         // Of all doubles, the nearest to a multiple of π/2: 4.7e-19 away.
         for (const RoundedFunction f : ANGLE_FUNCTIONS) {
             // Both signs are tried because sin and tan must change sign with the angle while cos
             // must not.
             for (const double t : {0x1.6ac5b262ca1ffp+849, LARGEST, 1e22, 0x1p1023, 1e300}) {
                 calls.push_back({f, t});
                 calls.push_back({f, -t});
             }
         }
         return calls;
     }},
    {"Edges",
     [] {
         // Special results and the last steps before overflow. The sign of zero counts: -0 to the
         // power of -3 is minus infinity and to the power of 3 it is -0. The double 1.0 / 3.0 is
         // no whole number, so -8 raised to it gives NaN instead of -2.
         return Calls{
             {LOG, SMALLEST},
             {LOG, LARGEST},
             {LOG, inf},
             {LOG, -1.0},
             {LOG, 0.0},
             {LOG, -0.0},
             {EXP, 709.782712893384},
             {EXP, 709.7827128933841},
             {EXP, inf},
             {EXP, -inf},
             {POW, 2.0, 1024},
             {POW, 2.0, 1023.9999999999999},
             {POW, -2.0, 1025},
             {POW, 10.0, 308.25471555991675},
             {POW, 10.0, 308.2547155599168},
             {POW, 0.0, -1.0},
             {POW, -0.0, -3.0},
             {POW, -0.0, 3.0},
             {POW, -inf, -3.0},
             {POW, -1.0, inf},
             {POW, -8.0, 1.0 / 3.0},
         };
     }},
};

// Every value bit for bit as MPFR rounds it; the first few that differ are named.
void expect_agreement(const Calls& calls) {
    int mismatches = 0;
    for (const RoundedCall& call : calls) {
        const double ours = calc_value(call);
        const double reference = mpfr_nearest(call);
        // The counter moves only on a mismatch and goes on past ten, so the total below is right
        // although only ten calls are printed.
        if (!same_bits(ours, reference) && ++mismatches <= 10) {
            ADD_FAILURE() << describe(call) << " gave " << hex_text(ours) << ", MPFR "
                          << hex_text(reference);
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << calls.size();
}

// distance_exponent is an upper bound that the test checks strictly. A value 2^-55 ulps from its
// midpoint therefore carries -54.
struct NearMidpoint {
    const char* name;
    RoundedCall call;
    int distance_exponent; // the exact value lies within 2^distance_exponent ulps of a midpoint
};

// Exact values next to a midpoint between two doubles, where a rounding error decides between
// the two neighbours. Some follow from the series: e^x = 1 + x + x^2/2 for x = 2^-53 sits 2^-55
// ulps above the midpoint 1 + 2^-53; log(1 + 6 · 2^-52) is 6 · 2^-52 - 4.5 ulps + about 2^-48
// ulps. The rest were found by a search with MPFR.
const NearMidpoint NEAR_MIDPOINTS[] = {
    {"ExpOfHalfAnUlp", {EXP, 0x1p-53}, -54},
    {"ExpOfMinusAQuarterUlp", {EXP, -0x1p-54}, -55},
    {"ExpOfThreeHalfUlps", {EXP, 0x1.8p-52}, -51},
    {"ExpOfFiveHalfUlps", {EXP, 0x1.4p-51}, -50},
    {"ExpFoundBelowZero", {EXP, -0x1.0df066e3ba80cp+9}, -26},
    {"ExpFoundAboveZero", {EXP, 0x1.90f1f8b71f36cp-1}, -23},
    {"LogOfOnePlusSixUlps", {LOG, 0x1.0000000000006p+0}, -47},
    {"LogOfOnePlusTwentyUlps", {LOG, 0x1.0000000000014p+0}, -44},
    {"LogOfOnePlus28Ulps", {LOG, 0x1.000000000001cp+0}, -43},
    {"LogOfOnePlus272Ulps", {LOG, 0x1.000000000011p+0}, -37},
    {"LogFoundNextToTwo", {LOG, 0x1.f19fc3f20000cp+0}, -24},
    {"LogFoundHuge", {LOG, 0x1.7c5347ef4e0b9p+965}, -24},
    {"LogFoundTiny", {LOG, 0x1.7a5c1a9e5073bp-576}, -23},
    // t^3/6 half an ulp of t: sin t = t - t^3/6 + t^5/120.
    {"SinOfSmallAngle", {SIN, 0x1.7137449123ef6p-26}, -53},
    {"SinOfSmallNegativeAngle", {SIN, -0x1.7137449123ef6p-26}, -53},
    // t^3/3 an odd number of half ulps of t: tan t = t + t^3/3 + 2t^5/15.
    {"TanOfSmallAngle", {TAN, 0x1.250bfe1b082f5p-26}, -53},
    {"TanOfSmallAngleThreeHalves", {TAN, 0x1.a6a58d55e307cp-26}, -50},
    {"TanOfSmallerAngle", {TAN, -0x1.d12ed0af1a27fp-27}, -54},
    // t^2/2 an odd number of ulps below 1: cos t = 1 - t^2/2 + t^4/24.
    {"CosOfSquareRootOfAnUlp", {COS, 0x1.6a09e667f3bcdp-27}, -53},
    {"CosOfSquareRootOfThreeUlps", {COS, 0x1.3988e1409212ep-26}, -51},
    {"CosOfSquareRootOfFiveUlps", {COS, -0x1.94c583ada5b53p-26}, -52},
    {"SquareRootOfOnePlusAnUlp", {POW, 0x1.0000000000001p+0, 0.5}, -54},
    {"PowerOfOnePlusAnUlp", {POW, 0x1.0000000000001p+0, 1.5}, -53},
    {"SquareRootOfOneMinusAnUlp", {POW, 0x1.fffffffffffffp-1, 0.5}, -55},
    {"SquareRootOfOnePlusThreeUlps", {POW, 0x1.0000000000003p+0, 0.5}, -51},
};

class NextToMidpoint : public testing::TestWithParam<NearMidpoint> {};

TEST_P(NextToMidpoint, RoundsAsMpfr) {
    const RoundedCall& call = GetParam().call;
    // Tests the row before the function: a mistyped argument would otherwise pass as an easy case.
    // The assertion ends the test, so no rounding is compared for such a row.
    ASSERT_LT(mpfr_midpoint_distance(call), std::ldexp(1.0, GetParam().distance_exponent))
        << describe(call) << " is not that close to a midpoint";
    EXPECT_TRUE(same_bits(calc_value(call), mpfr_nearest(call)))
        << describe(call) << " gave " << hex_text(calc_value(call)) << ", MPFR "
        << hex_text(mpfr_nearest(call));
}

INSTANTIATE_TEST_SUITE_P(Functions, NextToMidpoint, testing::ValuesIn(NEAR_MIDPOINTS), ROW_NAME);

class RandomInputs : public testing::TestWithParam<RandomFamily> {};

TEST_P(RandomInputs, AgreeWithMpfr) {
    const RandomFamily& family = GetParam();
    // Each family starts its own generator from the same seed, so its inputs do not depend on
    // which other families run or in what order.
    Random random(SEED);
    Calls calls;
    for (int i = 0; i < family.count; ++i) {
        calls.push_back(family.draw(random));
    }
    expect_agreement(calls);
}

INSTANTIATE_TEST_SUITE_P(Functions, RandomInputs, testing::ValuesIn(RANDOM_FAMILIES), ROW_NAME);

// The parameter holds a function, not a list, so a family's calls are built inside its own test.
class HardInputs : public testing::TestWithParam<HardFamily> {};

TEST_P(HardInputs, AgreeWithMpfr) {
    expect_agreement(GetParam().calls());
}

INSTANTIATE_TEST_SUITE_P(Functions, HardInputs, testing::ValuesIn(HARD_FAMILIES), ROW_NAME);

} // namespace
