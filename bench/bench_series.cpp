#include "calc/numeric.h"
#include "calc/series.h"
#include "tests/calc/series_literal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

struct Fields {
    std::string start;
    std::string end;
    std::string step;
};

// Whole numbers, 2^31 - 1 terms: answered (refused) by the closed form.
const Fields LONGEST_WHOLE{"-1000000", "2146483646", "1"};
// Whole numbers, 131,071 terms summing to 0: the longest whole-number series that fits int32.
const Fields LONGEST_WHOLE_IN_RANGE{"-65535", "65535", "1"};
// Fractions, 3,000,001 terms whose sum stays inside int32: added term by term.
const Fields FRACTIONS{"1.5", "901.5", "0.0003"};

void sum_series(benchmark::State& state, const Fields& fields) {
    double start = text_to_number(fields.start);
    double end = text_to_number(fields.end);
    double step = text_to_number(fields.step);
    const double terms = static_cast<double>(trunc_int((end - start) / step + 1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(end);
        benchmark::DoNotOptimize(step);
        benchmark::DoNotOptimize(calc_series_sum(start, end, step));
    }
    state.counters["terms"] = terms;
    state.counters["time_per_term"] = benchmark::Counter(
        terms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void sum_series_literally(benchmark::State& state, const Fields& fields) {
    const double terms = static_cast<double>(trunc_int(
        (text_to_number(fields.end) - text_to_number(fields.start)) / text_to_number(fields.step) +
        1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(literal_series_sum(fields.start, fields.end, fields.step));
    }
    state.counters["terms"] = terms;
    state.counters["time_per_term"] = benchmark::Counter(
        terms, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(sum_series, closed_form_max_count, LONGEST_WHOLE);
BENCHMARK_CAPTURE(sum_series, closed_form_in_range, LONGEST_WHOLE_IN_RANGE);
BENCHMARK_CAPTURE(sum_series_literally, closed_form_in_range, LONGEST_WHOLE_IN_RANGE)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sum_series, fractions_term_by_term, FRACTIONS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sum_series_literally, fractions_term_by_term, FRACTIONS)
    ->Unit(benchmark::kMillisecond);

} // namespace
