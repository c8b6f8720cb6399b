/*
 * Tests calc_series_sum against hand-written results and against literal_series_sum, the slow
 * reference that adds one term at a time. Field texts are converted once for the routine under
 * test, while the reference receives the texts themselves. The fixed tables run both
 * implementations, so they also vouch for the reference on which the random tests depend. Other
 * tests check the reported term-by-term workload and the progress hook, including cancellation.
 * The random tests draw from a seeded generator that belongs to the fixture.
 */
#include "calc/numeric.h"
#include "calc/series.h"
#include "tests/calc/series_literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in the namespace of
// SeriesResult and not in the unnamed one below. The sum is printed only for the outcome that
// gives it a meaning.
void PrintTo(const SeriesResult& result, std::ostream* out) {
    switch (result.outcome) {
    case SeriesOutcome::Sum:
        *out << "sum " << result.sum;
        return;
    case SeriesOutcome::EndNotAboveStart:
        *out << "end not above start";
        return;
    case SeriesOutcome::OutOfRange:
        *out << "out of range";
        return;
    case SeriesOutcome::Cancelled:
        *out << "cancelled";
        return;
    }
}

namespace {

constexpr SeriesResult sum_of(std::int32_t value) {
    return {SeriesOutcome::Sum, value};
}
// Refusals carry a sum of 0, as literal_series_sum returns them, so that whole results can be
// compared.
constexpr SeriesResult END_NOT_ABOVE_START{SeriesOutcome::EndNotAboveStart, 0};
constexpr SeriesResult OUT_OF_RANGE{SeriesOutcome::OutOfRange, 0};

// The three fields as the user typed them.
struct Fields {
    std::string start;
    std::string end;
    std::string step;
};

// The quotes make an empty field visible in a failure trace.
std::ostream& operator<<(std::ostream& out, const Fields& fields) {
    return out << "start \"" << fields.start << "\", end \"" << fields.end << "\", step \""
               << fields.step << '"';
}

// With the default empty progress hook the sum runs without reports and cannot be cancelled.
SeriesResult sum_fields(const Fields& fields, const SeriesProgress& progress = {}) {
    return calc_series_sum(text_to_number(fields.start), text_to_number(fields.end),
                           text_to_number(fields.step), progress);
}

// Converts the fields exactly as sum_fields does, so the reported run length belongs to the same
// series.
std::int32_t run_length_of(const Fields& fields) {
    return series_term_run_length(text_to_number(fields.start), text_to_number(fields.end),
                                  text_to_number(fields.step));
}

struct ExpectedSum {
    Fields fields;
    SeriesResult expected;
};

// Each row must hold for both implementations. A failure of the second check alone points to the
// reference or to the expected value.
void expect_sums(const std::vector<ExpectedSum>& cases) {
    for (const ExpectedSum& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fields);
        EXPECT_EQ(sum_fields(c.fields), c.expected);
        EXPECT_EQ(literal_series_sum(c.fields.start, c.fields.end, c.fields.step), c.expected);
    }
}

// In the row from -5 to 5 by 2.5, the running sum goes -5, -7.5 cut to -7, -7, -4.5 cut to -4,
// then 1. Adding first and truncating once would give 0. For 1 to 10 by 4 the count is 9 / 4 + 1 =
// 3.25, cut to 3 terms: 1 + 5 + 9 = 15.
TEST(SeriesSum, EverydayAndEdgeInputs) {
    expect_sums({
        {{"1", "100", "1"}, sum_of(5050)},
        {{"1", "10", "2"}, sum_of(25)},
        {{"1", "10", "4"}, sum_of(15)},
        // The running sum is truncated after every term, so fractions are lost as it goes.
        {{"0.5", "2.5", "1"}, sum_of(3)},
        {{"-5", "5", "2.5"}, sum_of(1)},
        {{"-0.5", "2.5", "1"}, sum_of(3)},
        // The count comes from a rounded quotient: 3.0000000000000004 and 2.9999999999999996.
        {{"1", "1.3", "0.1"}, sum_of(4)},
        {{"0", "0.3", "0.1"}, sum_of(0)},
        {{"0", "0.0000002", "1"}, sum_of(0)},
        // 0.15 * 6 rounds to just below 0.9 before 0.1 is added, so the last term truncates to 0;
        // a fused multiply-add would make it 1.
        {{"0.1", "1.05", "0.15"}, sum_of(0)},
        // A step that does not reach the end's side gives no terms at all.
        {{"1", "10", "-1"}, sum_of(0)},
        {{"0", "1", "-0.0000000001"}, sum_of(0)},
    });
}

// The comparison is strict: a gap of 0.0000001 is refused, while 0.0000002 is accepted in the test
// above. This check comes before the step is considered, so three empty fields report the end, not
// the zero step.
TEST(SeriesSum, EndMustExceedStartByMoreThanTheTolerance) {
    expect_sums({
        {{"5", "5", "1"}, END_NOT_ABOVE_START},
        {{"0", "0.0000001", "1"}, END_NOT_ABOVE_START},
        {{"10", "1", "-1"}, END_NOT_ABOVE_START},
        {{"", "", ""}, END_NOT_ABOVE_START},
        {{"3.5", "", "1"}, END_NOT_ABOVE_START},
    });
}

// A zero step makes the quotient infinite. From 0 to 2147483647 by 1 there are 2147483648 terms,
// one more than an int32 can count.
TEST(SeriesSum, UnboundedCountIsRefused) {
    expect_sums({
        {{"1", "10", "0"}, OUT_OF_RANGE},
        {{"1", "10", ""}, OUT_OF_RANGE},
        {{"0", "2147483647", "1"}, OUT_OF_RANGE},
        // The sum would stay 0, but 2.5e9 terms are more than an int32 count.
        {{"0.5", "0.75", "0.0000000001"}, OUT_OF_RANGE},
    });
}

// The limit applies after every term, not only to the final sum. 1 to 65535 adds up to 2147450880,
// and one more term of 65536 passes 2147483647. Starting at 0.5 loses a half to truncation at each
// term, so 65536 terms reach the same 2147450880.
TEST(SeriesSum, RunningSumMustStayInsideInt32) {
    expect_sums({
        {{"1", "65535", "1"}, sum_of(2147450880)},
        {{"1", "65536", "1"}, OUT_OF_RANGE},
        {{"0.5", "65535.5", "1"}, sum_of(2147450880)},
        {{"0.5", "65536.5", "1"}, OUT_OF_RANGE},
        {{"1073741823", "1073741824.5", "1"}, sum_of(2147483647)},
        {{"1073741824", "1073741825.5", "1"}, OUT_OF_RANGE},
        // A single term: truncation toward zero decides what still fits.
        {{"2147483647", "2147483648", "10"}, sum_of(2147483647)},
        {{"2147483647.9", "2147483648", "10"}, sum_of(2147483647)},
        {{"2147483648", "2147483649", "10"}, OUT_OF_RANGE},
        {{"-2147483648.5", "-2147483647", "10"}, sum_of(-2147483648)},
        {{"-2147483649", "-2147483648", "10"}, OUT_OF_RANGE},
        // Symmetric series end at 0 but dip lowest after the last negative term.
        {{"-65535", "65535", "1"}, sum_of(0)},
        {{"-65536", "65536", "1"}, OUT_OF_RANGE},
        {{"-113508", "113508", "3"}, sum_of(0)},
        {{"-113511", "113511", "3"}, OUT_OF_RANGE},
        {{"-65536", "65535", "2"}, sum_of(-65536)},
        // Terms far outside int32 can still leave the running sum inside it.
        {{"-2147483648", "2147483648", "4294967296"}, sum_of(0)},
        {{"-2147483647.5", "2147483649", "4294967296.5"}, sum_of(2)},
        {{"-2147483648", "-2147483647.5", "1"}, sum_of(-2147483648)},
        {{"-2147483648", "-2147483647", "1"}, OUT_OF_RANGE},
    });
}

TEST(SeriesSum, InfiniteInputsAreRefusedOrEmpty) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(calc_series_sum(0, inf, 1), OUT_OF_RANGE);
    EXPECT_EQ(calc_series_sum(-inf, 0, 1), OUT_OF_RANGE);
    // The count is minus infinity here, which is below 1 and therefore an empty sum, not a
    // refusal.
    EXPECT_EQ(calc_series_sum(0, inf, -1), sum_of(0));
    // Infinity minus infinity is NaN, and NaN is not greater than the tolerance, so the end check
    // refuses it.
    EXPECT_EQ(calc_series_sum(inf, inf, 1), END_NOT_ABOVE_START);
    EXPECT_EQ(calc_series_sum(0, 1, inf), OUT_OF_RANGE); // its one term is inf * 0, NaN
    EXPECT_EQ(calc_series_sum(0, 1, std::numeric_limits<double>::quiet_NaN()), OUT_OF_RANGE);
}

// Whole-number series and series bound to overflow are answered without adding term by term,
// whatever their count; the others report how many terms they may have to add.
TEST(SeriesSum, WorkNeededGrowsOnlyForTermByTermSeries) {
    struct Case {
        Fields fields;
        SeriesResult expected;
        // An upper bound on the terms added one by one; 0 means the answer needs no such loop.
        std::int32_t run_length;
    };
    // The last row reports 1600000000 although its sum leaves int32 after roughly 41 thousand
    // terms: the bound comes from the count, not from where the sum stops. That early exit also
    // keeps the reference quick on the overflowing rows.
    const Case cases[] = {
        {{"1", "100", "1"}, sum_of(5050), 0},
        {{"-65535", "65535", "1"}, sum_of(0), 0},
        {{"0", "2147483646", "1"}, OUT_OF_RANGE, 0},
        {{"-1000000", "2146483646", "1"}, OUT_OF_RANGE, 0},
        {{"-2147483648", "2147483643", "2"}, OUT_OF_RANGE, 0},
        {{"0", "2147483647", "1"}, OUT_OF_RANGE, 0},
        {{"0.5", "9000000000", "4.5"}, OUT_OF_RANGE, 0},
        {{"0.5", "2.5", "1"}, sum_of(3), 3},
        {{"1", "1.3", "0.1"}, sum_of(4), 4},
        {{"0.5", "4000000000", "2.5"}, OUT_OF_RANGE, 1600000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fields);
        EXPECT_EQ(run_length_of(c.fields), c.run_length);
        EXPECT_EQ(sum_fields(c.fields), c.expected);
        EXPECT_EQ(literal_series_sum(c.fields.start, c.fields.end, c.fields.step), c.expected);
    }
}

// A 2,000,000,000-term series whose running sum stays 0: only cancelling ends it quickly.
const Fields LONG_SERIES{"0.5", "0.7", "0.0000000001"};

TEST(SeriesSum, ProgressHookCancels) {
    // Makes sure the series really is summed term by term; otherwise the hook would have nothing
    // to report. In doubles 0.7 - 0.5 falls just below 0.2, so the count is cut to 2000000000
    // instead of 2000000001.
    ASSERT_EQ(run_length_of(LONG_SERIES), 2000000000);
    std::vector<std::int32_t> reported;
    const SeriesResult result = sum_fields(LONG_SERIES, [&](std::int32_t done, std::int32_t count) {
        EXPECT_EQ(count, 2000000000);
        reported.push_back(done);
        // The report is stored before the size is tested, so the first two calls return true and
        // the third returns false, which cancels.
        return reported.size() < 3;
    });
    EXPECT_EQ(result.outcome, SeriesOutcome::Cancelled);
    // Exactly three reports show both the spacing and that the hook is not called again after it
    // returned false.
    const std::vector<std::int32_t> expected_reports{
        SERIES_PROGRESS_INTERVAL, 2 * SERIES_PROGRESS_INTERVAL, 3 * SERIES_PROGRESS_INTERVAL};
    EXPECT_EQ(reported, expected_reports);
}

TEST(SeriesSum, ProgressHookThatGoesOnLeavesTheResult) {
    const Fields fields{"1.5", "901.5", "0.0003"}; // 3,000,001 terms, sum near 1.35e9
    const SeriesResult plain = sum_fields(fields);
    // Without a real sum as baseline, the comparison of the two runs would prove little.
    ASSERT_EQ(plain.outcome, SeriesOutcome::Sum);
    std::int32_t reports = 0;
    std::int32_t last_done = 0;
    const SeriesResult watched = sum_fields(fields, [&](std::int32_t done, std::int32_t count) {
        EXPECT_EQ(count, 3000001);
        // Reports must advance by exactly one interval, with none skipped or repeated.
        EXPECT_EQ(done, last_done + SERIES_PROGRESS_INTERVAL);
        last_done = done;
        ++reports;
        return true;
    });
    EXPECT_EQ(watched, plain);
    // Integer division: a remainder shorter than one interval brings no final report.
    EXPECT_EQ(reports, 3000001 / SERIES_PROGRESS_INTERVAL);
}

// Random inputs against the literal term-by-term reference.

std::string decimal_text(std::int64_t mantissa, int decimals) {
    // Writes mantissa / 10^decimals using integers only, so the text is exact and no
    // floating-point formatting can disturb a boundary case. For example, -1234 with 3 decimals
    // becomes "-1.234".
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // The sign is handled apart from the digits because the whole part may be 0: -5 with 3
    // decimals must give "-0.005", and 0 alone would lose the minus.
    const std::int64_t magnitude = mantissa < 0 ? -mantissa : mantissa;
    std::string text = mantissa < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(magnitude % scale);
        text += '.';
        // Restores the leading zeros that to_string drops: 5 with 3 decimals needs "00" before the
        // digit, or it would read as 0.5.
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

// GoogleTest builds a new fixture for each test, so every test starts from the same seed and its
// inputs do not depend on which tests ran before.
class RandomSeries : public testing::Test {
  protected:
    // Both bounds are included, and low must not exceed high.
    std::int64_t uniform(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
    }

    static void expect_same_as_literal(const Fields& fields) {
        SCOPED_TRACE(testing::Message() << fields);
        EXPECT_EQ(sum_fields(fields), literal_series_sum(fields.start, fields.end, fields.step));
    }

  private:
    // A fixed seed makes failures repeatable. Adding, removing or reordering draws changes all
    // later inputs of that test.
    std::mt19937_64 engine_{20240517};
};

TEST_F(RandomSeries, WholeNumbers) {
    for (int i = 0; i < 200; ++i) {
        const std::int64_t start = uniform(-120000, 120000);
        const std::int64_t step = uniform(1, i % 2 == 0 ? 3 : 3000);
        const std::int64_t count = uniform(1, 40000);
        // The last term plus a remainder smaller than the step, so exactly count terms fit. The
        // extra tenths digit added below stays under 1 and cannot bring in another term. With
        // count 1 and no remainder or tenths, end equals start and the refusal is compared
        // instead.
        const std::int64_t end = start + step * (count - 1) + uniform(0, step - 1);
        expect_same_as_literal({std::to_string(start), decimal_text(end * 10 + uniform(0, 9), 1),
                                std::to_string(step)});
    }
}

// Symmetric-ish series whose lowest running sum, after the last negative term, is close to the
// int32 minimum: about -start^2 / (2 step).
TEST_F(RandomSeries, WholeNumbersDippingToTheInt32Minimum) {
    for (int i = 0; i < 80; ++i) {
        const std::int64_t step = uniform(1, 40);
        // Solves start^2 / (2 * step) = 2^31 for start, giving sqrt(2^32 * step); a step of 1
        // yields 65536. The shift of up to three steps then puts cases on both sides of the limit.
        const auto deepest_start =
            static_cast<std::int64_t>(std::sqrt(4294967296.0 * static_cast<double>(step)));
        const std::int64_t start = -deepest_start + uniform(-3 * step, 3 * step);
        // An end near -start carries the series through its lowest point and back towards 0.
        const std::int64_t end = -start + uniform(-3 * step, 3 * step);
        expect_same_as_literal({std::to_string(start), std::to_string(end), std::to_string(step)});
    }
}

TEST_F(RandomSeries, Fractions) {
    for (int i = 0; i < 300; ++i) {
        const int start_places = static_cast<int>(uniform(0, 4));
        const int step_places = static_cast<int>(uniform(1, 6));
        const std::int64_t start = uniform(-2000000, 2000000);
        const std::int64_t step = uniform(1, 3000000);
        const std::int64_t end = start + uniform(1, 40000000);
        // Start and end share their number of decimals, so adding at least 1 to the mantissa keeps
        // end above start. The step has its own scale, which spreads the counts from a single term
        // to far beyond int32.
        expect_same_as_literal({decimal_text(start, start_places), decimal_text(end, start_places),
                                decimal_text(step, step_places)});
    }
}

TEST_F(RandomSeries, NegativeStepsAndFallingRanges) {
    for (int i = 0; i < 200; ++i) {
        const std::int64_t start = uniform(-100000, 100000);
        const std::int64_t end = start + uniform(-50000, 50000);
        // Zero is within the range, so a refused count can occur alongside empty sums from
        // negative steps and ranges whose end lies below the start.
        const std::int64_t step = uniform(-100000, 100000);
        expect_same_as_literal(
            {decimal_text(start, 2), decimal_text(end, 2), decimal_text(step, 3)});
    }
}

TEST_F(RandomSeries, EndsNearTheTolerance) {
    // The gaps surround 0.0000001, where acceptance changes. At 100 units the rounding of end -
    // start can decide the outcome, so both implementations must subtract alike.
    const std::int64_t gaps[] = {90, 99, 100, 101, 110, 200}; // in units of 1e-9
    for (int i = 0; i < 300; ++i) {
        const std::int64_t start = uniform(-3000000000, 3000000000);
        const std::int64_t end = start + gaps[i % 6];
        const std::int64_t step = uniform(1, 400);
        expect_same_as_literal(
            {decimal_text(start, 9), decimal_text(end, 9), decimal_text(step, 9)});
    }
}

TEST_F(RandomSeries, MillionsOfTerms) {
    // Two rounds are enough because the reference converts the field texts again for every term.
    for (int i = 0; i < 2; ++i) {
        const std::int64_t start = uniform(-2000, 2000);      // -2 .. 2
        const std::int64_t step = uniform(2, 60);             // 2e-7 .. 6e-6
        const std::int64_t count = uniform(1000000, 3000000); // sums stay well inside int32
        // Start is in thousandths and the step in units of 1e-7, so start * 10000 brings both to
        // one scale. A remainder equal to the step adds one more term.
        const std::int64_t end = start * 10000 + step * (count - 1) + uniform(0, step);
        expect_same_as_literal(
            {decimal_text(start, 3), decimal_text(end, 7), decimal_text(step, 7)});
    }
}

} // namespace
