/*
 * Checks the step from operator sign to operator and the whole calculation from typed texts to
 * result text. The sign tests fix the accepted spellings and their order in OPERATOR_TEXTS; the
 * table test then sends each row through operator_from_text(), text_to_number(), calc_arithmetic()
 * and number_to_text().
 */
#include "calc/arithmetic.h"
#include "calc/numeric.h"
#include "calc/operators.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Operators, TextsAreTheFourSignsInOrder) {
    // The signs are spelled as bytes, so the check does not depend on the encoding in which the
    // compiler reads this file.
    EXPECT_EQ(OPERATOR_TEXTS[0], "\xEF\xBC\x8B");
    EXPECT_EQ(OPERATOR_TEXTS[1], "\xEF\xBC\x8D");
    EXPECT_EQ(OPERATOR_TEXTS[2], "\xC3\x97");
    EXPECT_EQ(OPERATOR_TEXTS[3], "\xC3\xB7");
    EXPECT_EQ(operator_from_text(OPERATOR_TEXTS[0]), Operator::Add);
    EXPECT_EQ(operator_from_text(OPERATOR_TEXTS[1]), Operator::Subtract);
    EXPECT_EQ(operator_from_text(OPERATOR_TEXTS[2]), Operator::Multiply);
    EXPECT_EQ(operator_from_text(OPERATOR_TEXTS[3]), Operator::Divide);
}

TEST(Operators, AnyOtherTextIsNoOperator) {
    // Near misses: ASCII look-alikes, padded and doubled signs, and leading bytes of the accepted
    // signs. They would get through if the match trimmed its input or compared only a prefix.
    for (const char* text : {"", "+", "-", "*", "x", "/", " ＋", "＋ ", "＋＋", "加", "\xA3\xAB",
                             "\xEF\xBC", "\xC3"}) {
        EXPECT_EQ(operator_from_text(text), std::nullopt) << '"' << text << '"';
    }
}

// The arithmetic window's path: field texts in, result text out.
TEST(CalcArithmetic, FieldTextsGiveTheUnroundedResultText) {
    // An empty field counts as 0, so 5 divided by an empty field is infinite. 1e999 is too large
    // for a double and reads as infinity, and infinity minus infinity is no number. The sum of 0.1
    // and 0.2 keeps all its digits, which shows that nothing is rounded for display.
    const struct {
        const char* first;
        std::string_view op;
        const char* second;
        const char* expected;
    } cases[] = {
        {"7", MINUS_TEXT, "10", "-3"},
        {"2", MINUS_TEXT, "5", "-3"},
        {"1", DIVIDE_TEXT, "3", "0.3333333333333333"},
        {"10", DIVIDE_TEXT, "4", "2.5"},
        {"0.1", PLUS_TEXT, "0.2", "0.30000000000000004"},
        {"", TIMES_TEXT, "", "0"},
        {"-0", TIMES_TEXT, "5", "0"},
        {"1.5", TIMES_TEXT, "-4", "-6"},
        {"5", DIVIDE_TEXT, "0", "无穷大"},
        {"5", DIVIDE_TEXT, "", "无穷大"},
        {"-5", DIVIDE_TEXT, "0", "-无穷大"},
        {"0", DIVIDE_TEXT, "0", "非数字"},
        {"1e308", TIMES_TEXT, "10", "无穷大"},
        {"1e999", MINUS_TEXT, "1e999", "非数字"},
        {"１２", PLUS_TEXT, "－２", "10"},
    };
    for (const auto& c : cases) {
        const auto op = operator_from_text(c.op);
        // Stops the test on a sign that was not recognised, since the optional is dereferenced
        // next.
        ASSERT_TRUE(op.has_value());
        const double result =
            calc_arithmetic(*op, text_to_number(c.first), text_to_number(c.second));
        EXPECT_EQ(number_to_text(result), c.expected) << c.first << ' ' << c.op << ' ' << c.second;
    }
}

} // namespace
