#include "calc/fraction.h"
#include "calc/numeric.h"
#include "tests/calc/literal_fraction.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

// Worst cases: a remainder numerator near 2^31 over a denominator just above it, so trial
// division tries some 2.1e9 divisors.
struct WorstCase {
    double numerator;
    double denominator;
};
// Consecutive, hence coprime.
constexpr WorstCase coprime{2147483000.0, 2147483001.0};
// 65521 * 32774 over 65521 * 32775.
constexpr WorstCase large_common_prime{2147385254.0, 2147450775.0};

template <typename Calculation>
FractionResult run(benchmark::State& state, Calculation calculation, WorstCase input) {
    double numerator = input.numerator;
    double denominator = input.denominator;
    double one = 1.0;
    FractionResult result{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(numerator);
        benchmark::DoNotOptimize(denominator);
        benchmark::DoNotOptimize(one);
        result = calculation(Operator::Multiply, numerator, denominator, one, one);
        benchmark::DoNotOptimize(result);
    }
    return result;
}

void BM_calc_fraction(benchmark::State& state, WorstCase input) {
    run(
        state, [](auto... args) { return calc_fraction(args...).value(); }, input);
}

// Also confirms, on these inputs too large for the tests, that both give the same result.
void BM_literal_trial_division(benchmark::State& state, WorstCase input) {
    const FractionResult literal = run(state, literal_fraction, input);
    if (calc_fraction(Operator::Multiply, input.numerator, input.denominator, 1.0, 1.0) !=
        literal) {
        state.SkipWithError("calc_fraction differs from trial division");
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_calc_fraction, coprime, coprime)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_calc_fraction, large_common_prime, large_common_prime)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_literal_trial_division, coprime, coprime)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_literal_trial_division, large_common_prime, large_common_prime)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
