#include "calc/angle_tables.h"

#include "calc/wide_calculator.h"
#include "calc/wide_double_double.h"

#include <cstdint>

namespace {

// Far beyond the 106 bits a double-double holds.
constexpr int TABLE_BITS = 192;
// π/2 to this many more bits than the table keeps leaves the quotient's last bit exact or 1 off.
constexpr int EXTRA_PI_BITS = 64;

DoubleDouble inverse_of(const WideCalculator& calc, std::uint32_t n) {
    WideValue inverse = calc.from_double(1.0);
    inverse.magnitude /= n;
    return to_double_double(calc, inverse);
}

AngleTables build_tables() {
    AngleTables tables;
    const WideCalculator pi_calc(TWO_OVER_PI_BITS + EXTRA_PI_BITS);
    // 2^(a + b) / (π/2 · 2^b) = 2/π · 2^a.
    tables.two_over_pi = WideNatural::power_of_two(2 * TWO_OVER_PI_BITS + EXTRA_PI_BITS) /
                         pi_calc.half_pi().magnitude;

    const WideCalculator calc(TABLE_BITS);
    tables.half_pi = to_double_double(calc, calc.half_pi());
    for (std::uint32_t k = 1; k <= ANGLE_SERIES_TERMS; ++k) {
        tables.sine_steps[k] = inverse_of(calc, 2 * k * (2 * k + 1));
        tables.cosine_steps[k] = inverse_of(calc, (2 * k - 1) * 2 * k);
    }
    return tables;
}

} // namespace

const AngleTables& angle_tables() {
    static const AngleTables tables = build_tables();
    return tables;
}
