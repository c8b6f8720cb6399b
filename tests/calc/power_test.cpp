#include "calc/numeric.h"
#include "calc/power.h"
#include "tests/calc/exact_dyadic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

TEST(CalcPower, RaisesUnrounded) {
    const struct {
        double base;
        double exponent;
        const char* expected;
    } cases[] = {
        {2.0, 10.0, "1024"},         {2.0, -1.0, "0.5"},
        {10.0, 3.0, "1000"},         {2.0, 0.5, "1.4142135623730951"},
        {0.0000002, 1.0, "2e-07"},   {-2.0, 3.0, "-8"},
        {-8.0, 1.0 / 3.0, "非数字"}, {10.0, 400.0, "无穷大"},
        {-10.0, 401.0, "-无穷大"},   {0.5, -2000.0, "无穷大"},
        {10.0, -400.0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_to_text(calc_power(c.base, c.exponent)), c.expected)
            << c.base << " ^ " << c.exponent;
    }
}

// The window refuses a base or exponent that near_zero calls zero, as typed.
TEST(CalcPower, ZeroRuleOnTypedBaseAndExponent) {
    const struct {
        const char* text;
        bool refused;
    } cases[] = {
        {"", true},
        {"0", true},
        {"-0", true},
        {"0.0000001", true},
        {"-0.0000001", true},
        {"-0.00000005", true},
        {"1e-7", true},
        {"0.0000002", false},
        {"-0.0000002", false},
        {"0.00000011", false},
        {"abc", true},
        {"２", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(near_zero(text_to_number(c.text)), c.refused) << '"' << c.text << '"';
    }
}

bool same_double(double a, double b) {
    return std::isnan(a) ? std::isnan(b)
                         : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Zeros, infinities, NaN, ±1 and negative bases behave as C's pow, signs of zero included.
TEST(CalcPower, SpecialValuesAsCPow) {
    const double max = std::numeric_limits<double>::max();
    const struct {
        double base;
        double exponent;
        double expected;
    } cases[] = {
        {not_a_number, 0.0, 1.0},
        {not_a_number, -0.0, 1.0},
        {1.0, not_a_number, 1.0},
        {1.0, inf, 1.0},
        {1.0, -inf, 1.0},
        {not_a_number, 2.0, not_a_number},
        {2.0, not_a_number, not_a_number},
        {-1.0, inf, 1.0},
        {-1.0, -inf, 1.0},
        {0.5, inf, 0.0},
        {-0.5, inf, 0.0},
        {2.0, inf, inf},
        {-2.0, inf, inf},
        {0.5, -inf, inf},
        {2.0, -inf, 0.0},
        {0.0, -3.0, inf},
        {-0.0, -3.0, -inf},
        {-0.0, -2.0, inf},
        {-0.0, -0.5, inf},
        {0.0, 3.0, 0.0},
        {-0.0, 3.0, -0.0},
        {-0.0, 2.0, 0.0},
        {-0.0, 0.5, 0.0},
        {-0.0, -inf, inf},
        {-0.0, inf, 0.0},
        {inf, -1.0, 0.0},
        {inf, 0.5, inf},
        {-inf, -3.0, -0.0},
        {-inf, -2.0, 0.0},
        {-inf, 3.0, -inf},
        {-inf, 2.5, inf},
        {-2.0, 0.5, not_a_number},
        {-8.0, 1.0 / 3.0, not_a_number},
        {-1.0, 3.0, -1.0},
        {-1.0, 1e300, 1.0},
        {-2.0, -3.0, -0.125},
        {-2.0, 1e300, inf},
        {-2.0, 1025.0, -inf},
        {-2.0, -1075.0, -0.0},
        {-0.5, 1075.0, -0.0},
        {max, 2.0, inf},
        {max, -2.0, 0.0},
        {std::numeric_limits<double>::denorm_min(), 0.5, 0x1p-537},
        {std::numeric_limits<double>::denorm_min(), -1.0, inf},
    };
    for (const auto& c : cases) {
        const double got = calc_power(c.base, c.exponent);
        EXPECT_TRUE(same_double(got, c.expected))
            << c.base << " ^ " << c.exponent << " gave " << got << ", expected " << c.expected;
    }
}

// Whether c is x^(k / 2^j) rounded to nearest, ties to even, for x > 0, judged exactly: the power
// lies between the midpoints to c's neighbours, all raised to the power 2^j.
::testing::AssertionResult is_nearest_power(double x, std::int64_t k, int j, double c) {
    if (std::isnan(c) || c < 0) {
        return ::testing::AssertionFailure() << "got " << c;
    }
    std::optional<Dyadic> below;
    std::optional<Dyadic> above;
    bool even = true;
    if (std::isinf(c)) {
        // Halfway between the largest double, (2^53 - 1) 2^971, and 2^1024.
        below = dyadic((std::uint64_t{1} << 54) - 1, 970);
    } else {
        const auto bits = std::bit_cast<std::uint64_t>(c);
        const auto biased = static_cast<int>(bits >> 52);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        const std::uint64_t significand =
            biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
        const int exponent = biased == 0 ? -1074 : biased - 1075;
        even = significand % 2 == 0;
        above = dyadic(2 * significand + 1, exponent - 1);
        if (significand == std::uint64_t{1} << 52 && biased > 1) {
            // The gap below a power of two is half as wide.
            below = dyadic((std::uint64_t{1} << 54) - 1, exponent - 2);
        } else if (significand != 0) {
            below = dyadic(2 * significand - 1, exponent - 1);
        }
    }
    const Dyadic base_power = power(dyadic(x), static_cast<std::uint64_t>(k < 0 ? -k : k));
    // Sign of x^(k/2^j) - m, from x^k against m^(2^j).
    const auto against = [&](const Dyadic& m) {
        const Dyadic m_power = power(m, std::uint64_t{1} << j);
        return k > 0 ? base_power <=> m_power : dyadic(1, 0) <=> m_power * base_power;
    };
    const auto fits = [&](const std::optional<Dyadic>& m, bool from_below) {
        if (!m) {
            return true;
        }
        const std::strong_ordering order = against(*m);
        return order == 0 ? even : (order > 0) == from_below;
    };
    if (fits(below, true) && fits(above, false)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << std::hexfloat << x << " ^ (" << std::dec << k << " / 2^" << j << ") gave "
           << std::hexfloat << c << std::defaultfloat << " (" << c << ")";
}

struct PowerCase {
    double base;
    std::int64_t numerator;
    int log2_denominator;
    double expected;
};

// Hard by construction; each expected value is checked exactly as well.
TEST(CalcPower, CorrectlyRoundedOnHardAndExactCases) {
    const PowerCase cases[] = {
        // The C library of the Windows build gives 1440.1715166463175 here.
        {2.4819999999999998, 8, 0, 1440.1715166463168},
        // Exactly halfway between two doubles: ties go to the even neighbour.
        {3.0, 34, 0, 16677181699666568.0},
        {10.0, 23, 0, 1e23},
        {94906267.0, 2, 0, 9007199515875288.0},
        {68718952449.0, 3, 1, 18014192351838208.0}, // (262143^2)^1.5 = 262143^3
        {3 * 0x1p-215, 5, 0, 122 * 0x1p-1074},      // 243 * 2^-1075, subnormal
        {0x1p-215, 5, 0, 0.0},                      // 2^-1075: halfway to 0
        // Within 2^-104 of a midpoint: beyond any double-double attempt.
        {1.5 + 0x1p-52, 2, 0, 2.2500000000000009},
        {1.5 - 0x1p-52, 2, 0, 2.2499999999999996},
        // Exact results.
        {6561.0, 3, 2, 729.0},
        {10.0, 22, 0, 1e22},
        {0x1p-537, 2, 0, 0x1p-1074},
        {2.0, 1023, 0, 0x1p1023},
        {2.0, 1024, 0, inf},
        {2.0, -1074, 0, 0x1p-1074},
        {2.0, -1075, 0, 0.0},
        {0.5, 2149, 1, 0x1p-1074}, // 2^-1074.5 lies above half the smallest subnormal
        {2.0, 1, 1, 1.4142135623730951},
        {0.1, -3, 0, 999.9999999999999},
    };
    for (const auto& c : cases) {
        const double exponent = static_cast<double>(c.numerator) / (1 << c.log2_denominator);
        const double got = calc_power(c.base, exponent);
        EXPECT_EQ(got, c.expected) << std::hexfloat << c.base << " ^ " << exponent;
        EXPECT_TRUE(is_nearest_power(c.base, c.numerator, c.log2_denominator, got));
    }
}

// x^y exactly halfway between two doubles, where only the exact value can tell the even
// neighbour, and within 2^-100 of halfway, where a double-double value is not enough.
TEST(CalcPower, CorrectlyRoundedNextToMidpoints) {
    // x = r^(2^j) 2^s and y = n / 2^j, so x^y = r^n 2^(s n / 2^j) with r^n odd of 54 bits.
    const struct {
        int n;
        int j;
    } families[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}, {3, 1}, {5, 1}, {7, 1}, {5, 2}};
    for (const auto& family : families) {
        // The smallest odd r with r^n >= 2^53, from a guess that only has to be close.
        auto r = static_cast<std::uint64_t>(std::pow(2.0, 53.0 / family.n)) | 1;
        while (r > 1 && power(dyadic(r - 2, 0), family.n) >= dyadic(1, 53)) {
            r -= 2;
        }
        while (power(dyadic(r, 0), family.n) < dyadic(1, 53)) {
            r += 2;
        }
        for (int i = 0; i < 12 && power(dyadic(r, 0), family.n) < dyadic(1, 54); ++i, r += 2) {
            std::uint64_t base = 1;
            for (int k = 0; k < (1 << family.j); ++k) {
                base *= r;
            }
            for (int shift : {0, -64, 64}) {
                const double x = std::ldexp(static_cast<double>(base), shift);
                const double y = static_cast<double>(family.n) / (1 << family.j);
                EXPECT_TRUE(is_nearest_power(x, family.n, family.j, calc_power(x, y)));
            }
        }
    }
    // m 2^-52 for odd m with m^2 = (odd) 2^52 + c, so x^2 lies c 2^-104 off a midpoint.
    const struct {
        std::uint64_t m;
        int c;
    } squares[] = {
        {6755399441055743, 1},   {6755399441055745, 1},   {6755399441055741, 9},
        {7390862196811497, 17},  {8667419463817327, 33},  {7675262844485451, -7},
        {8279870200199975, -15}, {7952690498147283, -23}, {7335340882876273, -31},
    };
    for (const auto& square : squares) {
        const double x = static_cast<double>(square.m) * 0x1p-52;
        EXPECT_TRUE(is_nearest_power(x, 2, 0, calc_power(x, 2.0))) << "c = " << square.c;
    }
}

// Seeded and platform-independent: mt19937_64 is fully specified, and the cases are built from
// its raw output with exact operations only.
std::vector<PowerCase> random_power_cases(int count) {
    std::mt19937_64 random(20240611);
    std::vector<PowerCase> cases;
    while (static_cast<int>(cases.size()) < count) {
        const std::uint64_t r = random();
        const int j = r % 8 < 4 ? 0 : static_cast<int>(1 + r % 3);
        std::int64_t k = static_cast<std::int64_t>((r >> 8) % 128) - 64;
        if (k == 0) {
            k = 1;
        }
        const double y = static_cast<double>(k) / (1 << j);

        std::uint64_t significand = random() >> 11;
        switch ((r >> 16) % 4) {
        case 0: // few bits: exact powers and halfway cases
            significand >>= 40 + (r >> 20) % 12;
            break;
        case 1: { // a perfect 2^j-th power, so fractional exponents can give exact results
            const std::uint64_t root = (significand >> (53 - 53 / (1 << j))) | 1;
            significand = 1;
            for (int i = 0; i < (1 << j); ++i) {
                significand *= root;
            }
            break;
        }
        default:
            break;
        }
        significand |= 1;
        // Spread x^y over the whole range of doubles and a little beyond.
        const int range = static_cast<int>(std::min(1074.0, 1150.0 / std::fabs(y)));
        const int binary_exponent = static_cast<int>(random() % (2 * range + 1)) - range;
        double base = std::ldexp(static_cast<double>(significand),
                                 binary_exponent - static_cast<int>(std::bit_width(significand)));
        if (base == 0 || std::isinf(base)) {
            continue;
        }
        if (j == 0 && (r >> 24) % 8 == 0) {
            base = -base;
        }
        cases.push_back({base, k, j, 0.0});
    }
    return cases;
}

TEST(CalcPower, CorrectlyRoundedOnRandomTable) {
    for (const PowerCase& c : random_power_cases(8000)) {
        const double exponent = static_cast<double>(c.numerator) / (1 << c.log2_denominator);
        const double got = calc_power(c.base, exponent);
        if (c.base < 0) {
            EXPECT_EQ(std::signbit(got), c.numerator % 2 != 0)
                << std::hexfloat << c.base << " ^ " << exponent;
        }
        EXPECT_TRUE(
            is_nearest_power(std::fabs(c.base), c.numerator, c.log2_denominator, std::fabs(got)));
    }
}

// Beyond exact checking; reference values from mpmath at 500 bits.
TEST(CalcPower, MatchesHighPrecisionReference) {
    const struct {
        double base;
        double exponent;
        double expected;
    } cases[] = {
        // (1 + 2^-52)^(2^52) = 2.71828182845904493357...
        {1.0 + 0x1p-52, 0x1p52, 2.718281828459045},
        // 0.0000150786571727149573306...
        {0.99999999999999989, 1e17, 1.5078657172714957e-05},
        // 0.189127377304065014240...
        {1.0000000000000002, -7.5e15, 0.189127377304065},
        // 2.28441358653962678650e222
        {1.0000000000000002, 0x1p61, 2.2844135865396268e+222},
        // 9.99999999999846642079e-301
        {1e-300, 1.0000000000000002, 9.999999999998467e-301},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc_power(c.base, c.exponent), c.expected)
            << std::hexfloat << c.base << " ^ " << c.exponent;
    }
}

} // namespace
