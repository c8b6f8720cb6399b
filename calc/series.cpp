#include "calc/series.h"

#include "calc/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// A last term this far above the first lifts any running sum that is still an int32 beyond the
// int32 range, so the sum is bound to overflow.
constexpr double CERTAIN_OVERFLOW_SPAN = 8589934592.0; // 2^33

constexpr SeriesResult refusal(SeriesOutcome outcome) {
    return {outcome, 0};
}

struct Plan {
    std::optional<SeriesResult> answer; // known without adding term by term
    std::int32_t count = 0;             // terms to add one by one otherwise
};

// Running sum after k terms of whole-number start s and step t, k (2s + t (k - 1)) / 2, when it
// is an int32. The callers keep |s| <= 2^31, 1 <= t and t (k - 1) < 2^33, so nothing overflows.
std::optional<std::int32_t> whole_partial_sum(std::int64_t k, std::int64_t s, std::int64_t t) {
    const std::int64_t first_plus_last = 2 * s + t * (k - 1);
    constexpr std::int64_t twice_int32_bound = std::int64_t{1} << 32;
    const std::int64_t magnitude = first_plus_last < 0 ? -first_plus_last : first_plus_last;
    if (magnitude > twice_int32_bound / k) {
        return std::nullopt;
    }
    const std::int64_t sum = k * first_plus_last / 2;
    if (sum < std::numeric_limits<std::int32_t>::min() ||
        sum > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(sum);
}

// With whole numbers every double step below stays under 2^34, so it is exact and each
// truncation keeps its value: the running sums are the exact partial sums, and the term-by-term
// run refuses exactly when one of them leaves int32. They fall while the terms are negative and
// rise afterwards, so the extremes are the first, the last negative-term and the final ones.
// Expects count >= 2, a first term inside int32 and step (count - 1) < 2^33.
std::optional<SeriesResult> whole_number_sum(double start, double step, std::int32_t count) {
    if (start != std::trunc(start) || step != std::trunc(step)) {
        return std::nullopt;
    }
    const auto s = static_cast<std::int64_t>(start);
    const auto t = static_cast<std::int64_t>(step);
    if (s < 0) {
        const std::int64_t negative_terms = std::min<std::int64_t>(count, (-s + t - 1) / t);
        if (!whole_partial_sum(negative_terms, s, t)) {
            return refusal(SeriesOutcome::OutOfRange);
        }
    }
    const std::optional<std::int32_t> sum = whole_partial_sum(count, s, t);
    if (!sum) {
        return refusal(SeriesOutcome::OutOfRange);
    }
    return SeriesResult{SeriesOutcome::Sum, *sum};
}

Plan plan_series(double start, double end, double step) {
    if (!(end - start > TOLERANCE)) {
        return {refusal(SeriesOutcome::EndNotAboveStart)};
    }
    const double terms = (end - start) / step + 1;
    if (!(terms < TWO_POW_31)) {
        return {refusal(SeriesOutcome::OutOfRange)};
    }
    if (terms < 1) {
        return {SeriesResult{SeriesOutcome::Sum, 0}};
    }
    // From here on the count is at least 1, so end - start is finite and the step positive.
    const std::int32_t count = trunc_int(terms);
    const double first_sum = (0.0 + start) + step * 0.0; // NaN for an infinite step
    if (!truncates_into_int32(first_sum)) {
        return {refusal(SeriesOutcome::OutOfRange)};
    }
    if (count == 1) {
        return {SeriesResult{SeriesOutcome::Sum, static_cast<std::int32_t>(first_sum)}};
    }
    if (step * static_cast<double>(count - 1) >= CERTAIN_OVERFLOW_SPAN) {
        return {refusal(SeriesOutcome::OutOfRange)};
    }
    if (std::optional<SeriesResult> sum = whole_number_sum(start, step, count)) {
        return {sum};
    }
    return {std::nullopt, count};
}

SeriesResult add_term_by_term(double start, double step, std::int32_t count,
                              const SeriesProgress& progress) {
    std::int32_t acc = 0;
    std::int32_t done = 0;
    while (done < count) {
        const std::int32_t chunk_end =
            count - done > SERIES_PROGRESS_INTERVAL ? done + SERIES_PROGRESS_INTERVAL : count;
        for (std::int32_t k_minus_1 = done; k_minus_1 < chunk_end; ++k_minus_1) {
            const double running =
                (static_cast<double>(acc) + start) + step * static_cast<double>(k_minus_1);
            if (!truncates_into_int32(running)) {
                return refusal(SeriesOutcome::OutOfRange);
            }
            // In range, so the plain conversion gives what trunc_int would.
            acc = static_cast<std::int32_t>(running);
        }
        done = chunk_end;
        if (progress && done < count && !progress(done, count)) {
            return refusal(SeriesOutcome::Cancelled);
        }
    }
    return {SeriesOutcome::Sum, acc};
}

} // namespace

SeriesResult calc_series_sum(double start, double end, double step,
                             const SeriesProgress& progress) {
    const Plan plan = plan_series(start, end, step);
    if (plan.answer) {
        return *plan.answer;
    }
    return add_term_by_term(start, step, plan.count, progress);
}

std::int32_t series_term_run_length(double start, double end, double step) {
    const Plan plan = plan_series(start, end, step);
    return plan.answer ? 0 : plan.count;
}
