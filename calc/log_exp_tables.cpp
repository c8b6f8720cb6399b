/*
 * Fills the tables behind fast_log and fast_exp: interval reciprocals in plain doubles, then their
 * logarithms, powers of 2, inverses and ln 2 from a wide calculator, narrowed only once computed.
 * The first call to log_exp_tables builds them all; later calls share the same constant object.
 */
#include "calc/log_exp_tables.h"

#include "calc/double_bits.h"
#include "calc/wide_calculator.h"
#include "calc/wide_double_double.h"

namespace {

// Far beyond the 106 bits a double-double holds.
constexpr int TABLE_BITS = 192;

LogExpTables build_tables() {
    const WideCalculator calc(TABLE_BITS);
    LogExpTables tables;
    for (int i = 0; i < LOG_EXP_TABLE_SIZE; ++i) {
        const double centre = 1.0 + (i + 0.5) / LOG_EXP_TABLE_SIZE;
        // The intervals next to 1 keep the reciprocal 1, so log x near 1 keeps every bit.
        const bool upper_half = centre > 1.4142135623730951;
        double reciprocal = 1.0 / centre;
        if (i == 0) {
            reciprocal = 1.0;
        } else if (i == LOG_EXP_TABLE_SIZE - 1) {
            // For x just below 1, e = -1 and adjust = 1 cancel the ln 2 multiple, leaving only
            // log1p.
            reciprocal = 0.5;
        }
        tables.reciprocal[i] = reciprocal;
        tables.adjust[i] = upper_half ? 1 : 0;
        // The logarithm is taken of the rounded reciprocal itself, so the rounding of 1 / centre
        // costs no accuracy.
        WideValue minus_log = calc.log(upper_half ? 2.0 * reciprocal : reciprocal);
        minus_log.negative = !minus_log.negative && !minus_log.magnitude.is_zero();
        tables.minus_log_reciprocal[i] = to_double_double(calc, minus_log);

        WideValue exponent = calc.ln2();
        // Multiplying before the shift by 7, a division by 128, keeps the low bits of i · ln 2 /
        // 128.
        exponent.magnitude *= static_cast<std::uint32_t>(i);
        exponent.magnitude >>= 7;
        const ScaledWideValue power = calc.exp(exponent);
        const DoubleDouble mantissa = to_double_double(calc, power.value);
        tables.exp2[i] = {scale_by_power_of_two(mantissa.hi, power.scale),
                          scale_by_power_of_two(mantissa.lo, power.scale)};
    }
    for (int n = 1; n <= SERIES_TERMS; ++n) {
        WideValue inverse = calc.from_double(1.0);
        inverse.magnitude /= static_cast<std::uint32_t>(n);
        tables.inverse[n] = to_double_double(calc, inverse);
    }
    WideValue ln2 = calc.ln2();
    // Each call takes its bits off ln2 for the next one, so the order matters.
    tables.ln2[0] = take_leading_bits(calc, ln2, 35);
    tables.ln2[1] = take_leading_bits(calc, ln2, 53);
    tables.ln2[2] = leading_bits(calc, ln2, 53);
    return tables;
}

} // namespace

const LogExpTables& log_exp_tables() {
    static const LogExpTables tables = build_tables();
    return tables;
}
