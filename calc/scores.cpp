#include "calc/scores.h"

#include "calc/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Halfway between the largest float and 2^128: from here on, rounding to nearest gives infinity.
constexpr double SINGLE_OVERFLOW = 0x1.ffffffp127;

// Ascending, NaNs last, so the sort always sees a strict weak order.
bool ascending(float a, float b) {
    if (std::isnan(b))
        return !std::isnan(a);
    return a < b;
}

} // namespace

float nearest_single(double x) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Converting a double beyond the float range is undefined: give the infinity explicitly.
    if (std::isfinite(x) && std::fabs(x) >= SINGLE_OVERFLOW)
        return x > 0 ? infinity : -infinity;
    return static_cast<float>(x);
}

std::variant<TrimmedScores, ScoreRefusal> calc_trimmed_scores(std::span<const float> marks,
                                                              double drop) {
    if (drop < 0)
        return ScoreRefusal::NegativeDrop;
    const double count = static_cast<double>(marks.size());
    // Written as "not above" so that a NaN N is refused too.
    if (!(count - drop * 2 > TOLERANCE))
        return ScoreRefusal::TooManyDropped;

    TrimmedScores result;
    result.sorted.assign(marks.begin(), marks.end());
    std::sort(result.sorted.begin(), result.sorted.end(), ascending);

    const auto size = static_cast<std::int64_t>(result.sorted.size());
    const std::int32_t kept_count = trunc_int(count - drop * 2);
    for (std::int64_t i = 1; i <= kept_count; ++i) {
        const std::int64_t position = std::int64_t{trunc_int(static_cast<double>(i) + drop)} - 1;
        // For N >= 0 the positions run from the whole part of N and stay inside the list; the
        // check is the last guard against reading past it.
        if (position < 0 || position >= size)
            break;
        const float mark = result.sorted[static_cast<std::size_t>(position)];
        result.kept.push_back(mark);
        result.sum = nearest_single(static_cast<double>(result.sum) + static_cast<double>(mark));
    }
    result.average =
        round_places(static_cast<double>(result.sum) / (count - drop * 2), ROUNDING_PLACES);
    return result;
}
