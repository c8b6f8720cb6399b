#pragma once

#include "calc/numeric.h"
#include "calc/series.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

// The series sum done the slow, obvious way, as a click on the window's button would: the field
// texts converted again wherever a value is used, one term at a time, the running sum truncated
// with trunc_int. Refusals test a value before trunc_int could wrap it. Reference for
// calc_series_sum in the tests and the benchmark.
inline SeriesResult literal_series_sum(const std::string& start_field, const std::string& end_field,
                                       const std::string& step_field) {
    const double end = text_to_number(end_field);
    const double start = text_to_number(start_field);
    if (!(end - start > TOLERANCE)) {
        return {SeriesOutcome::EndNotAboveStart, 0};
    }
    const double difference = text_to_number(end_field) - text_to_number(start_field);
    const double step = text_to_number(step_field);
    const double terms = (difference / step) + 1;
    if (std::isnan(terms) || terms >= 2147483648.0) {
        return {SeriesOutcome::OutOfRange, 0};
    }
    if (terms < 1) {
        return {SeriesOutcome::Sum, 0};
    }
    const std::int32_t count = trunc_int(terms);
    std::int32_t acc = 0;
    for (std::int64_t k = 1; k <= count; ++k) {
        const double running = (acc + text_to_number(start_field)) +
                               (text_to_number(step_field) * (static_cast<double>(k) - 1));
        const double whole = std::trunc(running);
        if (std::isnan(whole) || whole < std::numeric_limits<std::int32_t>::min() ||
            whole > std::numeric_limits<std::int32_t>::max()) {
            return {SeriesOutcome::OutOfRange, 0};
        }
        acc = trunc_int(running);
    }
    return {SeriesOutcome::Sum, acc};
}
