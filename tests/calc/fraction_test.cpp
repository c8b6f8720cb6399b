/*
 * Checks calc_fraction() against fixed tables and against literal_fraction(), a slower reference
 * that reduces by trial division. The tables cover ordinary results, negative and zero
 * denominators and both sides of the int32 limits, with std::nullopt standing for a refusal. The
 * sweeps and random draws use inputs small enough that a refusal counts as a failure. Results are
 * compared field by field as they come, so an unreduced fraction differs from its reduced form.
 */
#include "calc/fraction.h"
#include "calc/numeric.h"
#include "literal_fraction.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

// Prints a readable value when a comparison fails. It stands outside the unnamed namespace so that
// GoogleTest can find it through the argument's type.
void PrintTo(const FractionResult& r, std::ostream* out) {
    *out << r.integer_part << " and " << r.numerator << '/' << r.denominator;
}

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::array operators = {Operator::Add, Operator::Subtract, Operator::Multiply,
                                  Operator::Divide};

// Reads as a1/b1 op a2/b2. An empty expected value means that the calculation must refuse.
struct FractionCase {
    double a1, b1;
    Operator op;
    double a2, b2;
    std::optional<FractionResult> expected;
};

// Takes a pointer range so that tables of different lengths share one loop. A failing row does not
// stop the rows after it.
void expect_cases(const FractionCase* begin, const FractionCase* end) {
    for (const FractionCase* c = begin; c != end; ++c) {
        EXPECT_EQ(calc_fraction(c->op, c->a1, c->b1, c->a2, c->b2), c->expected)
            << c->a1 << '/' << c->b1 << " op " << static_cast<int>(c->op) << ' ' << c->a2 << '/'
            << c->b2;
    }
}

TEST(CalcFraction, MixedNumberReducedToLowestTerms) {
    // The integer part is rounded down, so the fraction beside it is not negative over a positive
    // denominator. For 1/2 - 3/4 the cross products are -2 over 8; the floor of -0.25 is -1, which
    // leaves -2 + 8 = 6, and 6/8 reduces to 3/4. The result reads as -1 plus 3/4.
    const FractionCase cases[] = {
        {1, 2, Operator::Add, 1, 3, FractionResult{0, 5, 6}},
        {1, 2, Operator::Subtract, 3, 4, FractionResult{-1, 3, 4}},
        {2, 3, Operator::Multiply, 3, 4, FractionResult{0, 1, 2}},
        {3, 4, Operator::Divide, 1, 2, FractionResult{1, 1, 2}},
        {7, 3, Operator::Divide, 2, 5, FractionResult{5, 5, 6}},
        {18, 27, Operator::Multiply, 1, 1, FractionResult{0, 2, 3}},
        {-1, 2, Operator::Add, -1, 3, FractionResult{-1, 1, 6}},
        {-7, 2, Operator::Multiply, 1, 1, FractionResult{-4, 1, 2}},
        {-6, 4, Operator::Multiply, 1, 1, FractionResult{-2, 1, 2}},
        // A zero remainder keeps its unreduced denominator.
        {1, 2, Operator::Add, 1, 2, FractionResult{1, 0, 4}},
        // Fractional inputs lose their fraction only when the cross products are truncated,
        // and a sum is truncated once.
        {1.5, 2, Operator::Add, 0, 1, FractionResult{0, 1, 2}},
        {2.7, 1, Operator::Add, 0.4, 1, FractionResult{3, 0, 1}},
        {2.5, 1, Operator::Multiply, 2.5, 2, FractionResult{3, 0, 2}},
        // Large coprime and large common-factor remainders.
        {2147483000, 2147483001, Operator::Multiply, 1, 1,
         FractionResult{0, 2147483000, 2147483001}},
        {65521.0 * 32000, 65521.0 * 32001, Operator::Multiply, 1, 1,
         FractionResult{0, 32000, 32001}},
    };
    expect_cases(std::begin(cases), std::end(cases));
}

TEST(CalcFraction, RemainderOverNegativeDenominatorIsNotReduced) {
    // Flooring over a negative denominator leaves a remainder that is zero or negative, and the
    // reduction tries divisors only from 2 up to the remainder, so it tries none. For 1/-2 + 1/3
    // the products are 1 over -6; the floor is -1 and the remainder is 1 - 6 = -5, kept over -6.
    const FractionCase cases[] = {
        {1, -2, Operator::Add, 1, 3, FractionResult{-1, -5, -6}},
        {2, -4, Operator::Multiply, 1, 1, FractionResult{-1, -2, -4}},
        {7, -3, Operator::Multiply, 1, 1, FractionResult{-3, -2, -3}},
        {-6, -4, Operator::Multiply, 1, 1, FractionResult{1, -2, -4}},
        {-4, -2, Operator::Multiply, 1, 1, FractionResult{2, 0, -2}},
    };
    expect_cases(std::begin(cases), std::end(cases));
}

// Over a zero denominator product the integer part is 0, a numerator of 2 or more becomes 1 and
// a smaller one stays as it is.
TEST(CalcFraction, ZeroDenominatorProduct) {
    // Zero is divisible by every number, so the reduction divides the numerator by all its own
    // factors: 12 over 0 goes to 6, 3 and then 1. A numerator of -3 offers no divisor to try and
    // is kept. The denominator may also become zero by truncation, as 0.5 · 0.5 = 0.25 does.
    const FractionCase cases[] = {
        {1, 0, Operator::Add, 1, 2, FractionResult{0, 1, 0}},
        {0, 0, Operator::Add, 0, 0, FractionResult{0, 0, 0}},
        {0, 0, Operator::Subtract, 0, 0, FractionResult{0, 0, 0}},
        {0, 0, Operator::Multiply, 0, 0, FractionResult{0, 0, 0}},
        {0, 0, Operator::Divide, 0, 0, FractionResult{0, 0, 0}},
        {12, 1, Operator::Multiply, 1, 0, FractionResult{0, 1, 0}},
        {1, 1, Operator::Multiply, 1, 0, FractionResult{0, 1, 0}},
        {-3, 1, Operator::Multiply, 1, 0, FractionResult{0, -3, 0}},
        {1, 2, Operator::Divide, 0, 3, FractionResult{0, 1, 0}},
        {3, 0.5, Operator::Multiply, 1, 0.5, FractionResult{0, 1, 0}},
        {int32_max, 1, Operator::Multiply, 1, 0, FractionResult{0, 1, 0}},
        {int32_min, 1, Operator::Multiply, 1, 0, FractionResult{0, int32_min, 0}},
    };
    expect_cases(std::begin(cases), std::end(cases));
}

TEST(CalcFraction, RefusesResultsOutsideInt32) {
    // Either cross product can be the one out of range. Adding 1/65536 twice has a numerator of
    // only 131072, but its denominator is 2^32. Infinity times 0 is not a number and is refused as
    // well.
    const FractionCase cases[] = {
        {100000, 1, Operator::Multiply, 100000, 1, std::nullopt},
        {2147483648.0, 1, Operator::Multiply, 1, 1, std::nullopt},
        {-2147483649.0, 1, Operator::Multiply, 1, 1, std::nullopt},
        {1, 2147483648.0, Operator::Multiply, 1, 1, std::nullopt},
        {1, 65536, Operator::Add, 1, 65536, std::nullopt},
        {2000000000, 1, Operator::Add, 2000000000, 1, std::nullopt},
        {-2000000000, 1, Operator::Subtract, 2000000000, 1, std::nullopt},
        {1, 100000, Operator::Divide, 100000, 1, std::nullopt},
        {1e308, 1, Operator::Multiply, 10, 1, std::nullopt},
        {inf, 1, Operator::Add, 0, 1, std::nullopt},
        {inf, 1, Operator::Multiply, 0, 1, std::nullopt},
        {1, inf, Operator::Multiply, 1, 1, std::nullopt},
        // The one integer part beyond int32: -2^31 over -1.
        {int32_min, -1, Operator::Multiply, 1, 1, std::nullopt},
        {int32_min, 1, Operator::Divide, -1, 1, std::nullopt},
    };
    expect_cases(std::begin(cases), std::end(cases));
}

TEST(CalcFraction, AcceptsCrossProductsThatTruncateIntoInt32) {
    // The range applies after truncation, so 2147483647.9 still fits and so does -2147483648.5.
    // The last row is the largest square that fits: 46340^2 is 2147395600, while 46341^2 is
    // 2147488281 and exceeds 2147483647. For 1 over -2^31 the floor is -1, which leaves 1 - 2^31 =
    // -2147483647.
    const FractionCase cases[] = {
        {int32_max, 1, Operator::Multiply, 1, 1, FractionResult{int32_max, 0, 1}},
        {2147483647.9, 1, Operator::Multiply, 1, 1, FractionResult{int32_max, 0, 1}},
        {int32_min, 1, Operator::Multiply, 1, 1, FractionResult{int32_min, 0, 1}},
        {-2147483648.5, 1, Operator::Multiply, 1, 1, FractionResult{int32_min, 0, 1}},
        {1, int32_max, Operator::Multiply, 1, 1, FractionResult{0, 1, int32_max}},
        {int32_min, 1, Operator::Multiply, 1, 2, FractionResult{-1073741824, 0, 2}},
        {1, int32_min, Operator::Multiply, 1, 1, FractionResult{-1, -2147483647, int32_min}},
        {46340, 1, Operator::Multiply, 46340, 1, FractionResult{2147395600, 0, 1}},
    };
    expect_cases(std::begin(cases), std::end(cases));
}

// Only for inputs whose cross products fit int32, because the reference wraps where
// calc_fraction() refuses. The assertion guards the dereference below; on failure it leaves this
// helper, not the calling test.
void expect_same_as_literal(Operator op, double a1, double b1, double a2, double b2) {
    const std::optional<FractionResult> result = calc_fraction(op, a1, b1, a2, b2);
    ASSERT_TRUE(result.has_value()) << a1 << '/' << b1 << ' ' << a2 << '/' << b2;
    EXPECT_EQ(*result, literal_fraction(op, a1, b1, a2, b2))
        << a1 << '/' << b1 << " op " << static_cast<int>(op) << ' ' << a2 << '/' << b2;
}

// Four operators over 13^4 inputs make 114244 cases, covering each combination of signs and zeros.
// Cross products stay within 72, far from a refusal.
TEST(CalcFraction, MatchesTrialDivisionOnEverySmallInteger) {
    for (Operator op : operators) {
        for (int a1 = -6; a1 <= 6; ++a1) {
            for (int b1 = -6; b1 <= 6; ++b1) {
                for (int a2 = -6; a2 <= 6; ++a2) {
                    for (int b2 = -6; b2 <= 6; ++b2) {
                        expect_same_as_literal(op, a1, b1, a2, b2);
                    }
                }
            }
        }
    }
}

TEST(CalcFraction, MatchesTrialDivisionOnRandomFractionalInputs) {
    // A fixed seed repeats the same cases on each run with the same standard library, so a failure
    // can be reproduced. With inputs up to 20 in size, no cross product exceeds 800.
    std::mt19937 random(20240604);
    std::uniform_int_distribution<int> quarters(-80, 80);
    std::uniform_int_distribution<int> pick(0, 9);
    // A quarter-step value in [-20, 20], zero one time in ten.
    auto input = [&] { return pick(random) == 0 ? 0.0 : quarters(random) / 4.0; };
    std::uniform_int_distribution<std::size_t> op_index(0, operators.size() - 1);
    for (int i = 0; i < 100000; ++i) {
        expect_same_as_literal(operators[op_index(random)], input(), input(), input(), input());
    }
}

TEST(CalcFraction, MatchesTrialDivisionOnRandomMediumIntegers) {
    std::mt19937 random(20240605);
    std::uniform_int_distribution<int> values(-300, 300);
    std::uniform_int_distribution<std::size_t> op_index(0, operators.size() - 1);
    // Far fewer rounds than above: cross products reach 90000, and the reference may try tens of
    // thousands of divisors for a single case.
    for (int i = 0; i < 500; ++i) {
        expect_same_as_literal(operators[op_index(random)], values(random), values(random),
                               values(random), values(random));
    }
}

} // namespace
