/*
 * Turns a fixed-point value into doubles by truncation: the top bits are cut off as one double,
 * subtracted, and the rest is cut again for the low part.
 */
#include "calc/wide_double_double.h"

#include "calc/double_bits.h"

double leading_bits(const WideCalculator& calc, const WideValue& v, int count) {
    const int length = v.magnitude.bit_length();
    if (length == 0) {
        return 0.0;
    }
    const int shift = length > count ? length - count : 0;
    const double magnitude = scale_by_power_of_two(
        static_cast<double>(v.magnitude.bits_from(shift)), shift - calc.bits());
    return v.negative ? -magnitude : magnitude;
}

double take_leading_bits(const WideCalculator& calc, WideValue& v, int count) {
    const double leading = leading_bits(calc, v, count);
    WideValue taken = calc.from_double(-leading);
    v = calc.add(v, taken);
    return leading;
}

DoubleDouble to_double_double(const WideCalculator& calc, WideValue v) {
    const double hi = take_leading_bits(calc, v, 53);
    // The remainder lies below hi's last bit, which meets quick_two_sum's need for the larger term
    // first.
    return quick_two_sum(hi, leading_bits(calc, v, 53));
}
