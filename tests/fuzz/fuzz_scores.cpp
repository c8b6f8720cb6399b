/*
 * Draws a drop count N and a list of marks, runs calc_trimmed_scores and recomputes what it should
 * return. The two refusals are checked first, in the order negative N, then too many dropped. For
 * an accepted call the sorted list is verified before the kept marks, the sum and the average,
 * because each of these is recomputed from the one before.
 */
#include "calc/numeric.h"
#include "calc/scores.h"
#include "fuzz_property.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

// N as typed, mostly in eighths around the mark count, sometimes a neighbour of such a value
// or any double at all.
double drop_count(FuzzedDataProvider& input) {
    // From -2 to 20 in steps that binary holds exactly, so the neighbours below differ from a
    // clean value by a single step.
    const double eighths = input.ConsumeIntegralInRange(-16, 160) / 8.0;
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return std::nextafter(eighths, -1e9);
    case 1:
        return std::nextafter(eighths, 1e9);
    case 2:
        // Can also be an infinity or a NaN.
        return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    default:
        return eighths;
    }
}

// Marks that repeat (small halves) or any single at all, infinities and NaNs included.
std::vector<float> marks(FuzzedDataProvider& input) {
    std::vector<float> result;
    // Uses up the whole input, so anything else must be drawn before it. Each round consumes at
    // least the byte of ConsumeBool, which ends the loop.
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeBool())
            result.push_back(static_cast<float>(input.ConsumeIntegralInRange(-4, 24)) / 2);
        else
            result.push_back(std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>()));
    }
    return result;
}

// Comparing sorted bit patterns ignores order but still counts duplicates, tells -0 from 0 and
// lets a NaN match itself, which == on floats would not.
std::vector<std::uint32_t> bit_patterns(const std::vector<float>& values) {
    std::vector<std::uint32_t> bits;
    for (float value : values)
        bits.push_back(std::bit_cast<std::uint32_t>(value));
    std::sort(bits.begin(), bits.end());
    return bits;
}

void expect_ascending_nans_last(const std::vector<float>& sorted, const std::string& context) {
    for (std::size_t p = 1; p < sorted.size(); ++p) {
        const float before = sorted[p - 1];
        const float after = sorted[p];
        // Equal neighbours pass, and a NaN may follow anything, but no number may follow a NaN.
        const bool in_order = std::isnan(after) || (!std::isnan(before) && before <= after);
        require(in_order, [&] { return context + ": not ascending at " + std::to_string(p); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double drop = drop_count(input);
    const std::vector<float> given = marks(input);
    const double count = static_cast<double>(given.size());
    const std::string context = std::to_string(given.size()) + " marks, N=" + number_to_text(drop);

    const auto outcome = calc_trimmed_scores(given, drop);
    if (drop < 0) {
        require(std::get_if<ScoreRefusal>(&outcome) &&
                    *std::get_if<ScoreRefusal>(&outcome) == ScoreRefusal::NegativeDrop,
                [&] { return context + ": a negative N must be refused"; });
        return 0;
    }
    // Written as a negation so that a NaN drop, which passes the test for a negative N, is refused
    // here. Five marks with N = 2.5 leave 0 and are refused too, as is an empty list.
    if (!(count - drop * 2 > TOLERANCE)) {
        require(std::get_if<ScoreRefusal>(&outcome) &&
                    *std::get_if<ScoreRefusal>(&outcome) == ScoreRefusal::TooManyDropped,
                [&] { return context + ": too many marks dropped must be refused"; });
        return 0;
    }
    const auto* result = std::get_if<TrimmedScores>(&outcome);
    require(result != nullptr, [&] { return context + ": refused"; });

    require(bit_patterns(result->sorted) == bit_patterns(given),
            [&] { return context + ": the sorted marks are not the marks given"; });
    expect_ascending_nans_last(result->sorted, context);

    // The kept marks are taken from positions trunc(i + N) - 1, all inside the list.
    const std::int32_t kept_count = std::max(trunc_int(count - drop * 2), std::int32_t{0});
    require(result->kept.size() == static_cast<std::size_t>(kept_count),
            [&] { return context + ": kept " + std::to_string(result->kept.size()); });
    float sum = 0;
    for (std::int32_t i = 1; i <= kept_count; ++i) {
        const std::int32_t position = trunc_int(i + drop) - 1;
        require(position >= 0 && position < static_cast<std::int64_t>(result->sorted.size()),
                [&] { return context + ": kept position " + std::to_string(position); });
        const float mark = result->sorted[static_cast<std::size_t>(position)];
        require(std::bit_cast<std::uint32_t>(result->kept[static_cast<std::size_t>(i - 1)]) ==
                    std::bit_cast<std::uint32_t>(mark),
                [&] { return context + ": wrong kept mark " + std::to_string(i); });
        // Rounded to single after each addition, so the order of the marks matters; one rounding
        // at the end could give another sum.
        sum = nearest_single(static_cast<double>(sum) + static_cast<double>(mark));
    }
    // Infinities of both signs or a NaN mark make the sum NaN, which == would report as a
    // mismatch.
    require(same_value(result->sum, sum), [&] {
        return context + ": sum " + number_to_text(result->sum) + ", expected " +
               number_to_text(sum);
    });
    // The divisor is the untruncated remainder, not kept_count: ten marks with N = 1.25 keep 7 but
    // divide by 7.5.
    const double average = round_places(static_cast<double>(sum) / (count - drop * 2), 3);
    require(same_value(result->average, average), [&] {
        return context + ": average " + number_to_text(result->average) + ", expected " +
               number_to_text(average);
    });
    return 0;
}
