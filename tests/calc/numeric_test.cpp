/*
 * Pins down how numbers are read from text, written as text, cut to 32-bit integers and rounded to
 * decimal places. Most tests walk a table of inputs and expected results; the randomized ones use
 * fixed seeds and check a property instead, such as writing a value and reading it back. The
 * conversions meet in those round trips, where number_to_text feeds text_to_number and the value
 * must survive. number_to_text also labels many failures, so a fault in it can blur the messages
 * of other tests.
 */
#include "calc/numeric.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();
// Both powers are exact as doubles. 2^31 is one more than int32_max, while -2^31 is int32_min
// itself and still in range.
constexpr double two_pow_31 = 2147483648.0;
constexpr double two_pow_63 = 9223372036854775808.0;

struct TextCase {
    std::string text;
    double expected;
};

TEST(TextToNumber, ReadsTheLeadingDecimalNumber) {
    // Leading blanks, the ideographic space U+3000 included, are skipped, and reading stops at the
    // first character that cannot continue the number: "12.5.6" gives 12.5 and "1,000" gives 1. An
    // exponent mark without digits after it is dropped, so "1e+" is 1. A zero significand stays
    // zero however large its exponent.
    const TextCase cases[] = {
        {"", 0.0},
        {"12.5", 12.5},
        {"-3", -3.0},
        {"+8", 8.0},
        {"0.1", 0.1},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5", -0.5},
        {"007", 7.0},
        {"  12.5  ", 12.5},
        {"\t7\r\n", 7.0},
        {"\u3000"
         "42",
         42.0},
        {"12abc", 12.0},
        {"12.5.6", 12.5},
        {"1,000", 1.0},
        {"3 4", 3.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+3x", 2500.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1e-", 1.0},
        {"1ex", 1.0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-320", 1e-320},
        {"0e999999", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_to_number(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Full-width and ASCII characters may be mixed within one number, as in "３.１４" with its ASCII
// point, and full-width digits also count in the exponent.
TEST(TextToNumber, FullWidthDigitsPointAndSignsCountAsAscii) {
    const TextCase cases[] = {
        {"１２．５", 12.5},
        {"－３", -3.0},
        {"＋８", 8.0},
        {"３.１４", 3.14},
        {"０９８７６５４３２１", 987654321.0},
        {"１e２", 100.0},
        {"－．２５", -0.25},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_to_number(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, TextWithoutANumberGivesZero) {
    // Words such as "inf" and "nan", which strtod would accept, are not numbers here. "0x10" gives
    // zero because reading stops after its first digit. The last two strings are cut-off UTF-8
    // sequences: "\xEF\xBC" starts a full-width digit but lacks the third byte, so the reader must
    // check the length before looking for it.
    for (const char* text : {"abc", ".", "-", "+", "－", "e5", "inf", "-infinity", "nan", "NaN",
                             "0x10", "- 5", "++5", "--5", "＄5", "五", "\xEF\xBC", "\xEF"}) {
        EXPECT_EQ(text_to_number(text), 0.0) << '"' << text << '"';
    }
}

TEST(TextToNumber, OverflowGivesInfinityAndUnderflowGivesZero) {
    EXPECT_EQ(text_to_number("1e999"), inf);
    EXPECT_EQ(text_to_number("-1e999"), -inf);
    // The largest double is about 1.7976931348623157e308; this text lies past the halfway point to
    // 2^1024 and therefore rounds to infinity.
    EXPECT_EQ(text_to_number("1.7976931348623159e308"), inf);
    // The exponent itself is too large for a 64-bit integer, yet must still count as a huge one,
    // here and in its negative counterpart below.
    EXPECT_EQ(text_to_number("1e99999999999999999999999"), inf);
    EXPECT_EQ(text_to_number(std::string(400, '9')), inf);
    // The leading zeros and the exponent have to be weighed together: the value is 1e309, too
    // large, although the significand is small. Likewise "100000e-330" is 1e-325 and vanishes.
    EXPECT_EQ(text_to_number("0.00001e314"), inf);

    EXPECT_EQ(text_to_number("1e-999"), 0.0);
    EXPECT_EQ(text_to_number("1e-99999999999999999999999"), 0.0);
    // Just under half the smallest subnormal, so zero is the nearest double.
    EXPECT_EQ(text_to_number("2.4703282292062327e-324"), 0.0);
    EXPECT_EQ(text_to_number("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(text_to_number("100000e-330"), 0.0);
    const double negative_tiny = text_to_number("-1e-999");
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign that survives the underflow needs its
    // own check.
    EXPECT_EQ(negative_tiny, 0.0);
    EXPECT_TRUE(std::signbit(negative_tiny));
}

TEST(NumberToText, Int32IsPlainDecimalDigits) {
    // The explicit std::int32_t selects the integer overload, which never switches to exponent
    // form as the double one does for 3e9.
    EXPECT_EQ(number_to_text(std::int32_t{-12}), "-12");
    EXPECT_EQ(text_to_number(number_to_text(std::int32_t{-12})), -12.0);
    EXPECT_EQ(number_to_text(std::int32_t{0}), "0");
    EXPECT_EQ(number_to_text(std::int32_t{1410065408}), "1410065408");
    EXPECT_EQ(number_to_text(int32_max), "2147483647");
    EXPECT_EQ(number_to_text(int32_min), "-2147483648");
    // A double holds any 32-bit integer exactly, so the comparison needs no tolerance, even at
    // both limits.
    for (std::int32_t value : {int32_min, -1, 0, 1, 7, int32_max}) {
        EXPECT_EQ(text_to_number(number_to_text(value)), static_cast<double>(value));
    }
}

TEST(NumberToText, DoubleIsShortestRoundTripText) {
    // The shorter of plain and exponent notation appears: 3e9 becomes "3e+09" instead of ten
    // digits, while 1234567 stays plain because its exponent form would be longer. Zero and NaN
    // lose their sign, infinity keeps it.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-3.0, "-3"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {std::sqrt(2.0), "1.4142135623730951"},
        {1024.0, "1024"},
        {3e9, "3e+09"},
        {1234567.0, "1234567"},
        {1e21, "1e+21"},
        {1e-7, "1e-07"},
        {-2.227e10, "-2.227e+10"},
        {inf, "无穷大"},
        {-inf, "-无穷大"},
        {nan, "非数字"},
        {-nan, "非数字"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_to_text(c.value), c.expected) << c.expected;
    }
}

TEST(NumberToText, FloatIsShortestSinglePrecisionText) {
    // Floats near 27.9 are about 1.9e-6 apart, so the sum is a neighbour of 27.9f and needs the
    // extra digits. Widening to double first would break the next row: 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_EQ(number_to_text(27.9f + 0.000002f), "27.900002");
    EXPECT_EQ(number_to_text(0.1f), "0.1");
    EXPECT_EQ(number_to_text(85.5f), "85.5");
    EXPECT_EQ(number_to_text(-0.0f), "0");
    EXPECT_EQ(number_to_text(std::numeric_limits<float>::infinity()), "无穷大");
    EXPECT_EQ(number_to_text(-std::numeric_limits<float>::infinity()), "-无穷大");
    EXPECT_EQ(number_to_text(std::numeric_limits<float>::quiet_NaN()), "非数字");
}

TEST(NumberToText, RandomDoublesReadBackExactly) {
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
    for (int i = 0; i < 50000; ++i) {
        // Random bit patterns reach the whole exponent range, subnormals included, which the
        // uniform values below hardly touch. Infinities and NaN are skipped because their texts do
        // not read back as numbers.
        const double bits_value = std::bit_cast<double>(random());
        if (std::isfinite(bits_value)) {
            const double read = text_to_number(number_to_text(bits_value));
            EXPECT_EQ(read, bits_value) << number_to_text(bits_value);
        }
        const double value = ordinary(random);
        EXPECT_EQ(text_to_number(number_to_text(value)), value) << number_to_text(value);
    }
}

TEST(NumberToText, RandomFloatsReadBackExactly) {
    std::mt19937 random(20240602);
    std::uniform_real_distribution<float> marks(0.0f, 100.0f);
    for (int i = 0; i < 50000; ++i) {
        const float bits_value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(bits_value)) {
            // The text is read as a double and only then narrowed. The double need not equal the
            // float: 0.1f is written "0.1", read as the double 0.1, and becomes 0.1f again on
            // narrowing.
            const auto read = static_cast<float>(text_to_number(number_to_text(bits_value)));
            EXPECT_EQ(read, bits_value) << number_to_text(bits_value);
        }
        const float mark = marks(random);
        EXPECT_EQ(static_cast<float>(text_to_number(number_to_text(mark))), mark)
            << number_to_text(mark);
    }
}

struct IntCase {
    double x;
    std::int32_t expected;
};

TEST(TruncInt, TruncatesTowardZeroAndKeepsTheLow32Bits) {
    // The fraction is dropped first, then the whole part wraps modulo 2^32 into the signed range.
    // So -2^31 - 0.5 becomes -2^31 and fits, while -2^31 - 1 wraps to int32_max. 1e10 loses 2 ·
    // 4294967296 and leaves 1410065408. From 2^63 in magnitude on, and for infinities and NaN, the
    // result is 0.
    const IntCase cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {7.999, 7},
        {-7.999, -7},
        {-0.5, 0},
        {3e9, static_cast<std::int32_t>(3000000000LL - 4294967296LL)},
        {1e10, 1410065408},
        {two_pow_31 - 1, int32_max},
        {two_pow_31 - 0.5, int32_max},
        {two_pow_31, int32_min},
        {-two_pow_31, int32_min},
        {-two_pow_31 - 0.5, int32_min},
        {-two_pow_31 - 1, int32_max},
        {4294967296.0, 0},
        {4294967296.0 + 5.5, 5},
        {-4294967296.0 - 5.5, -5},
        // The largest doubles below 2^63 in magnitude still convert.
        {two_pow_63 - 1024, -1024},
        {-(two_pow_63 - 1024), 1024},
        {two_pow_63, 0},
        {-two_pow_63, 0},
        {1e300, 0},
        {inf, 0},
        {-inf, 0},
        {nan, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trunc_int(c.x), c.expected) << number_to_text(c.x);
    }
}

TEST(TruncatesIntoInt32, ExactlyWhereTruncIntKeepsTheWholePart) {
    for (const double x : {0.0, -0.0, 2.9, -2.9, two_pow_31 - 0.5, two_pow_31, -two_pow_31,
                           -two_pow_31 - 0.5, -two_pow_31 - 1, 3e9, -3e9, 1e300, inf, -inf, nan}) {
        // The expectation is derived from trunc_int, so the two functions cannot drift apart
        // unnoticed. At 2^31 trunc_int wraps to -2^31, which differs from the whole part, hence
        // false; -2^31 - 0.5 truncates to int32_min and gives true.
        const bool whole_part_kept =
            std::isfinite(x) && static_cast<double>(trunc_int(x)) == std::trunc(x);
        EXPECT_EQ(truncates_into_int32(x), whole_part_kept) << number_to_text(x);
    }
}

TEST(FloorInt, RoundsTowardMinusInfinity) {
    // Flooring comes before wrapping, which separates this from trunc_int at the lower edge: -2^31
    // - 0.5 floors to -2147483649 and wraps to int32_max, where trunc_int gives int32_min.
    const IntCase cases[] = {
        {2.5, 2},
        {0.75, 0},
        {-0.25, -1},
        {-2.0, -2},
        {-2.5, -3},
        {-0.0, 0},
        {two_pow_31 - 0.5, int32_max},
        {-two_pow_31, int32_min},
        // Out of range wraps like trunc_int.
        {two_pow_31, int32_min},
        {-two_pow_31 - 0.5, int32_max},
        {1e300, 0},
        {inf, 0},
        {-inf, 0},
        {nan, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floor_int(c.x), c.expected) << number_to_text(c.x);
    }
}

struct RoundCase {
    double x;
    std::int32_t places;
    double expected;
};

TEST(RoundPlaces, RoundsTheExactBinaryValue) {
    // What decides is the stored double, not the digits typed: 0.9995 is stored slightly above its
    // tie and goes up, 1.0005 slightly below and goes down. Negative places act as 0, and more
    // places than the value has leave it unchanged. The large rows have no third decimal to round,
    // so they must come back untouched; scaling them by 1000 could lose bits.
    const RoundCase cases[] = {
        {1.23456, 3, 1.235},
        {0.0004, 3, 0.0},
        {0.9995, 3, 1.0},
        {1234.5675, 3, 1234.568},
        {123456789.123456, 3, 123456789.123},
        {2.0015, 3, 2.002},
        // Just below the tie in binary, where std::round(x * 1000) / 1000 rounds up.
        {1.0005, 3, 1.0},
        {1.2345, 3, 1.234},
        {0.1235, 3, 0.123},
        {1.1115, 3, 1.111},
        {1.4445, 3, 1.444},
        {2.3455, 3, 2.345},
        {9.9995, 3, 9.999},
        {-1.0005, 3, -1.0},
        {-1.2345, 3, -1.234},
        {2.675, 2, 2.67},
        {0.1 + 0.2, 15, 0.3},
        {7.6, 0, 8.0},
        {7.6, -2, 8.0},
        {0.1, 2000, 0.1},
        {std::numeric_limits<double>::denorm_min(), 3, 0.0},
        {4503599627370495.5, 3, 4503599627370495.5},
        {9007199254740993.0, 3, 9007199254740993.0},
        {-1e300, 3, -1e300},
        {inf, 3, inf},
        {-inf, 3, -inf},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round_places(c.x, c.places), c.expected)
            << number_to_text(c.x) << " to " << c.places << " places";
    }
    // NaN never equals itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(round_places(nan, 3)));
}

TEST(RoundPlaces, SmallNegativeValuesRoundToAZeroWrittenWithoutSign) {
    const double rounded = round_places(-1.3e-10, 3);
    // Either zero passes here; the text check makes sure that no minus sign reaches the reader.
    EXPECT_EQ(rounded, 0.0);
    EXPECT_EQ(number_to_text(rounded), "0");
}

TEST(RoundPlaces, AgreesWithScaledRoundingAwayFromTies) {
    std::mt19937_64 random(20240603);
    std::uniform_real_distribution<double> values(-100000.0, 100000.0);
    for (int i = 0; i < 50000; ++i) {
        const double x = values(random);
        const double scaled = x * 1000.0;
        // x * 1000 is itself rounded and may land on the wrong side of a tie, so values within
        // 0.001 of one are left out. For scaled values up to 1e8 that rounding error stays below
        // 1e-8, so elsewhere the simple formula is a valid reference.
        if (std::fabs(std::fabs(scaled - std::trunc(scaled)) - 0.5) > 1e-3) {
            EXPECT_EQ(round_places(x, 3), std::round(scaled) / 1000.0) << number_to_text(x);
        }
    }
}

TEST(NearZero, ToleranceIsInclusive) {
    // The bound 1e-7 itself counts as zero on both sides, and NaN does not.
    const struct {
        double x;
        bool expected;
    } cases[] = {
        {0.0, true},     {-0.0, true},  {1e-7, true},     {-1e-7, true}, {-5e-8, true},
        {1.1e-7, false}, {2e-7, false}, {-1.1e-7, false}, {inf, false},  {nan, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(near_zero(c.x), c.expected) << number_to_text(c.x);
    }
}

TEST(ConcatTexts, JoinsInOrder) {
    // Pieces are joined without a separator, and empty ones add nothing.
    EXPECT_EQ(concat_texts({"a", "b"}), "ab");
    EXPECT_EQ(concat_texts({"总分：", "", "85.5", "\r\n"}), "总分：85.5\r\n");
    EXPECT_EQ(concat_texts({"", ""}), "");
}

} // namespace
