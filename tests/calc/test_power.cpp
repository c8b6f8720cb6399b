/*
 * Pins the text that calc_power results are shown as, and which typed texts count as zero. The
 * first test passes doubles straight to calc_power; the second sends text through text_to_number
 * to near_zero and computes no power.
 */
#include "calc/numeric.h"
#include "calc/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CalcPower, RaisesUnrounded) {
    // The root of 2 keeps 17 significant digits, so a rounded result would fail. On overflow an
    // odd exponent keeps the minus sign of the base.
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
        // The bound itself is refused: 1e-7 is, 0.00000011 is not.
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

} // namespace
