#pragma once

#include <cstdint>
#include <functional>

// Sum of the arithmetic series start, start + step, start + 2 step, ... with as many terms as
// fit up to end, the running sum truncated toward zero after every term.

enum class SeriesOutcome {
    Sum,              // SeriesResult::sum holds the result
    EndNotAboveStart, // end - start is not above the tolerance
    OutOfRange,       // the term count or a running sum leaves the int32 range
    Cancelled,        // the progress hook asked to stop
};

struct SeriesResult {
    SeriesOutcome outcome = SeriesOutcome::Sum;
    std::int32_t sum = 0; // only meaningful when outcome is SeriesOutcome::Sum

    bool operator==(const SeriesResult&) const = default;
};

// Called from the computing thread every SERIES_PROGRESS_INTERVAL terms of a long term-by-term
// run with the terms done so far and the term count; returning false cancels the computation.
using SeriesProgress = std::function<bool(std::int32_t terms_done, std::int32_t term_count)>;
inline constexpr std::int32_t SERIES_PROGRESS_INTERVAL = 1 << 16;

// The result is exactly that of adding term by term in double, truncating each running sum:
// acc = trunc((acc + start) + step * (k - 1)) for k = 1 .. count, where
// count = trunc((end - start) / step + 1). A (end - start) / step + 1 that is NaN or 2^31 or
// more (a zero step makes it infinite) and a running sum that is NaN or does not truncate to an
// int32 are refused as out of range; below 1 there are no terms and the sum is 0. Whole-number
// starts and steps are answered in constant time, so are sums certain to overflow; other inputs may
// run up to count terms (see series_term_run_length).
SeriesResult calc_series_sum(double start, double end, double step,
                             const SeriesProgress& progress = {});

// Number of terms calc_series_sum may have to add one by one for these inputs (it can stop
// earlier on an overflow); 0 when the answer takes constant time. Lets a caller decide whether
// to compute off its event thread.
std::int32_t series_term_run_length(double start, double end, double step);
