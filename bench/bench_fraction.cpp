#include "calc/fraction.h"
#include "calc/numeric.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

// The reduction as first designed, by trial division of every d from 2 up to the remainder
// numerator; the tests hold the same reference.
double literal_remainder(double x, double y) {
    return x - (y * std::trunc(x / y));
}

FractionResult literal_fraction(Operator op, double a1, double b1, double a2, double b2) {
    std::int32_t n = 0;
    std::int32_t m = 0;
    switch (op) {
    case Operator::add:
        n = trunc_int((a1 * b2) + (a2 * b1));
        m = trunc_int(b1 * b2);
        break;
    case Operator::subtract:
        n = trunc_int((a1 * b2) - (a2 * b1));
        m = trunc_int(b1 * b2);
        break;
    case Operator::multiply:
        n = trunc_int(a1 * a2);
        m = trunc_int(b1 * b2);
        break;
    case Operator::divide:
        n = trunc_int(a1 * b2);
        m = trunc_int(b1 * a2);
        break;
    }
    const std::int32_t i = floor_int(static_cast<double>(n) / static_cast<double>(m));
    const double i_read_back = text_to_number(number_to_text(i));
    n = trunc_int(static_cast<double>(n) - (i_read_back * static_cast<double>(m)));

    const std::int64_t largest_divisor = n;
    for (std::int64_t d = 2; d <= largest_divisor; ++d) {
        const auto divisor = static_cast<double>(d);
        while (near_zero(literal_remainder(n, divisor)) &&
               near_zero(literal_remainder(m, divisor))) {
            n = trunc_int(static_cast<double>(n) / divisor);
            m = trunc_int(static_cast<double>(m) / divisor);
        }
    }
    return FractionResult{i, n, m};
}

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
        result = calculation(Operator::multiply, numerator, denominator, one, one);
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
    if (calc_fraction(Operator::multiply, input.numerator, input.denominator, 1.0, 1.0) !=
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
