#include "calc/numeric.h"
#include "calc/scores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

// Marks as the window stores them: the typed text read as a double, then rounded to single.
std::vector<float> marks_from(std::initializer_list<const char*> texts) {
    std::vector<float> marks;
    for (const char* text : texts)
        marks.push_back(nearest_single(text_to_number(text)));
    return marks;
}

std::string joined(const std::vector<float>& values) {
    std::string text;
    for (float value : values) {
        if (!text.empty())
            text += ' ';
        text += number_to_text(value);
    }
    return text;
}

struct Kept {
    const char* sorted;
    const char* kept;
    const char* sum;
    const char* average;
};

TEST(CalcTrimmedScores, KeepsTheMiddleMarks) {
    const double just_below_two = std::nextafter(2.0, 0.0);
    const struct {
        std::vector<float> marks;
        double drop;
        Kept expected;
    } cases[] = {
        {marks_from({"9", "8", "7.5", "9.5", "6"}),
         1,
         {"6 7.5 8 9 9.5", "7.5 8 9", "24.5", "8.167"}},
        {marks_from({"4", "1", "5", "3", "2"}), 2, {"1 2 3 4 5", "3", "3", "3"}},
        // A fractional N starts at its whole part, keeps trunc(count - 2N) marks and divides by
        // the unrounded count - 2N.
        {marks_from({"3", "1", "2"}), 0.5, {"1 2 3", "1 2", "3", "1.5"}},
        {marks_from({"3", "1", "2"}), 0.3, {"1 2 3", "1 2", "3", "1.25"}},
        {marks_from({"1", "2", "3", "4", "5", "6"}), 1.5, {"1 2 3 4 5 6", "2 3 4", "9", "3"}},
        {marks_from({"8", "8", "8"}), 1, {"8 8 8", "8", "8", "8"}},
        // Single-precision marks and sum: 9.3f * 3 accumulates to 27.900002.
        {marks_from({"9.3", "9.3", "9.3"}), 0, {"9.3 9.3 9.3", "9.3 9.3 9.3", "27.900002", "9.3"}},
        // 1 + 2^24 is not a float: the single-precision sum loses the 1 a double sum keeps.
        {marks_from({"16777216", "16777216", "1"}),
         0,
         {"1 16777216 16777216", "1 16777216 16777216", "33554432", "11184810.667"}},
        {marks_from({"7", "8"}), -0.0, {"7 8", "7 8", "15", "7.5"}},
        // count - 2N = 2^-23 is above the tolerance, but no whole mark is left to keep.
        {marks_from({"7", "8"}), 1 - 0x1p-24, {"7 8", "", "0", "0"}},
        // 1 + N rounds up to 3, so the one kept mark is the median.
        {marks_from({"5", "4", "3", "2", "1"}), just_below_two, {"1 2 3 4 5", "3", "3", "3"}},
        {marks_from({"1e39", "1", "-1e39"}),
         0,
         {"-无穷大 1 无穷大", "-无穷大 1 无穷大", "非数字", "非数字"}},
        {marks_from({"", "abc", "2"}), 0, {"0 0 2", "0 0 2", "2", "0.667"}},
    };
    for (const auto& c : cases) {
        const auto outcome = calc_trimmed_scores(c.marks, c.drop);
        const auto* result = std::get_if<TrimmedScores>(&outcome);
        ASSERT_NE(result, nullptr) << joined(c.marks) << " N=" << c.drop;
        EXPECT_EQ(joined(result->sorted), c.expected.sorted) << " N=" << c.drop;
        EXPECT_EQ(joined(result->kept), c.expected.kept) << joined(c.marks) << " N=" << c.drop;
        EXPECT_EQ(number_to_text(result->sum), c.expected.sum)
            << joined(c.marks) << " N=" << c.drop;
        EXPECT_EQ(number_to_text(result->average), c.expected.average)
            << joined(c.marks) << " N=" << c.drop;
    }
}

TEST(CalcTrimmedScores, Refusals) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<float> marks;
        double drop;
        ScoreRefusal expected;
    } cases[] = {
        {marks_from({"1", "2", "3", "4"}), 2, ScoreRefusal::TooManyDropped},
        {marks_from({"1", "2", "3", "4"}), 2.5, ScoreRefusal::TooManyDropped},
        {{}, 0, ScoreRefusal::TooManyDropped},
        // count - 2N = 2^-24 is not above the tolerance.
        {marks_from({"7", "8"}), 1 - 0x1p-25, ScoreRefusal::TooManyDropped},
        {marks_from({"7", "8"}), infinity, ScoreRefusal::TooManyDropped},
        {marks_from({"7", "8"}), std::nan(""), ScoreRefusal::TooManyDropped},
        // A negative N is refused before the count is looked at.
        {marks_from({"1", "2", "3", "4", "5"}), -1, ScoreRefusal::NegativeDrop},
        {marks_from({"1", "2", "3", "4", "5"}), -0.3, ScoreRefusal::NegativeDrop},
        {marks_from({"1", "2"}), -1e-300, ScoreRefusal::NegativeDrop},
        {marks_from({"1", "2"}), -infinity, ScoreRefusal::NegativeDrop},
        {{}, -1, ScoreRefusal::NegativeDrop},
    };
    for (const auto& c : cases) {
        const auto outcome = calc_trimmed_scores(c.marks, c.drop);
        const auto* refusal = std::get_if<ScoreRefusal>(&outcome);
        ASSERT_NE(refusal, nullptr) << joined(c.marks) << " N=" << c.drop;
        EXPECT_EQ(*refusal, c.expected) << joined(c.marks) << " N=" << c.drop;
    }
}

// Every computation that is not refused keeps exactly trunc(count - 2N) marks: none of their
// positions falls outside the list, whatever the fraction of N.
TEST(CalcTrimmedScores, KeptPositionsStayInsideTheList) {
    std::vector<double> drops;
    for (int eighths = 0; eighths <= 64; ++eighths) {
        const double n = eighths / 8.0;
        drops.insert(drops.end(), {n, std::nextafter(n, 0.0), std::nextafter(n, 100.0)});
    }
    for (int count = 0; count <= 17; ++count) {
        std::vector<float> marks;
        for (int i = count; i > 0; --i)
            marks.push_back(static_cast<float>(i));
        for (double drop : drops) {
            const auto outcome = calc_trimmed_scores(marks, drop);
            if (const auto* result = std::get_if<TrimmedScores>(&outcome)) {
                const std::int32_t kept_count = trunc_int(count - drop * 2);
                EXPECT_EQ(static_cast<std::int32_t>(result->kept.size()),
                          kept_count > 0 ? kept_count : 0)
                    << count << " marks, N=" << drop;
            } else {
                EXPECT_LE(count - drop * 2, TOLERANCE) << count << " marks, N=" << drop;
            }
        }
    }
}

TEST(NearestSingle, RoundsAndOverflowsToInfinity) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(nearest_single(9.3), 9.3f);
    EXPECT_EQ(nearest_single(16777217.0), 16777216.0f);
    EXPECT_EQ(nearest_single(0x1.fffffefffffffp127), largest);
    EXPECT_EQ(nearest_single(0x1.ffffffp127), infinity);
    EXPECT_EQ(nearest_single(-1e300), -infinity);
    EXPECT_EQ(nearest_single(std::numeric_limits<double>::infinity()), infinity);
    EXPECT_TRUE(std::isnan(nearest_single(std::nan(""))));
}

} // namespace
