#include "calc/numeric.h"
#include "calc/series.h"
#include "fuzz_property.h"
#include "series_literal.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The reference reads the three fields again for every term: longer runs are too slow for it.
constexpr double MOST_TERMS = 4096;
// Whole numbers, common fractions, and steps small enough to test the tolerance of the range.
constexpr double SCALES[] = {1, 2, 4, 10, 1000, 65536, 1e7, 1e9};

double value(FuzzedDataProvider& input) {
    return input.ConsumeIntegral<std::int32_t>() / input.PickValueInArray(SCALES);
}

std::string describe(const std::string& start, const std::string& end, const std::string& step,
                     const SeriesResult& result) {
    return start + " to " + end + " by " + step + " -> outcome " +
           std::to_string(static_cast<int>(result.outcome)) + " sum " + std::to_string(result.sum);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const double start = value(input);
    const double end = start + value(input);
    const double step = value(input);
    if ((end - start) / step + 1 > MOST_TERMS)
        return 0;

    // The fields hold the texts of the values, which read back exactly.
    const std::string start_text = number_to_text(start);
    const std::string end_text = number_to_text(end);
    const std::string step_text = number_to_text(step);
    const SeriesResult result = calc_series_sum(start, end, step);
    const SeriesResult expected = literal_series_sum(start_text, end_text, step_text);
    require(result == expected, [&] {
        return describe(start_text, end_text, step_text, result) + ", term by term " +
               describe(start_text, end_text, step_text, expected);
    });
    return 0;
}
