#include "calc/power.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct PowerArguments {
    double base;
    double exponent;
};

// Bases from 2^-40 to 2^40 and exponents within ±20, from a fixed seed.
std::vector<PowerArguments> typical_arguments() {
    std::mt19937_64 random(7);
    const auto unit = [&random] { return static_cast<double>(random() >> 11) * 0x1p-53; };
    std::vector<PowerArguments> arguments(1024);
    for (PowerArguments& a : arguments) {
        a.base = std::ldexp(1.0 + unit(), static_cast<int>(random() % 81) - 40);
        a.exponent = 40 * unit() - 20;
    }
    return arguments;
}

double library_power(double base, double exponent) {
    return std::pow(base, exponent);
}

void typical_powers(benchmark::State& state, double (*power)(double, double)) {
    const std::vector<PowerArguments> arguments = typical_arguments();
    std::size_t i = 0;
    for (auto _ : state) {
        const PowerArguments& a = arguments[i++ % arguments.size()];
        benchmark::DoNotOptimize(power(a.base, a.exponent));
    }
}

void one_power(benchmark::State& state, double base, double exponent) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(base);
        benchmark::DoNotOptimize(exponent);
        benchmark::DoNotOptimize(calc_power(base, exponent));
    }
}

BENCHMARK_CAPTURE(typical_powers, calc_power, calc_power);
BENCHMARK_CAPTURE(typical_powers, std_pow, library_power);
// Settled by the first double-double attempt.
BENCHMARK_CAPTURE(one_power, integer_exponent, 2.4819999999999998, 8.0);
// Exactly halfway between two doubles: found with integer arithmetic.
BENCHMARK_CAPTURE(one_power, exact_midpoint, 94906267.0, 2.0);
// 2^-104 above a midpoint: refined in fixed point.
BENCHMARK_CAPTURE(one_power, near_midpoint, 1.5 + 0x1p-52, 2.0)->Unit(benchmark::kMicrosecond);

} // namespace
