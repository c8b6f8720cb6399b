#include "calc/wide_calculator.h"

#include "calc/double_bits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// e^r is summed for r / 2^SQUARINGS and squared back: fewer series terms, and the squarings
// cost only SQUARINGS bits of the result.
constexpr int SQUARINGS = 12;

// Significands above this (√2 · 2^52, rounded up) are taken as m / 2, so that m lies within
// [√2 / 2, √2] and the logarithm series converges fast.
constexpr std::uint64_t SQRT2_SIGNIFICAND = 6369051672525773;

double value_from_bits(std::uint64_t top, int exponent) {
    // top < 2^54 fits a double exactly; the scaling rounds only below the normal range.
    return scale_by_power_of_two(static_cast<double>(top), exponent);
}

void flip_sign(WideValue& value) {
    value.negative = !value.negative && !value.magnitude.is_zero();
}

} // namespace

WideValue WideCalculator::one() const {
    return {false, WideNatural::power_of_two(bits_), 0.0};
}

double WideCalculator::error_as_real(double units) const {
    return units * power_of_two(-std::min(bits_, 1022));
}

WideValue WideCalculator::from_double(double x) const {
    if (x == 0.0) {
        return {};
    }
    const DoubleParts parts = odd_parts(x);
    const int shift = parts.exponent + bits_;
    WideValue value{parts.negative, WideNatural(parts.significand), 0.0};
    if (shift >= 0) {
        value.magnitude <<= shift;
    } else {
        value.magnitude >>= -shift;
        value.error = 1.0;
    }
    return value;
}

double WideCalculator::upper_bound(const WideValue& a) const {
    const int length = a.magnitude.bit_length();
    if (length <= 53) {
        return value_from_bits(a.magnitude.bits_from(0), -bits_);
    }
    return value_from_bits(a.magnitude.bits_from(length - 53) + 1, length - 53 - bits_);
}

double WideCalculator::lower_bound(const WideValue& a) const {
    const int length = a.magnitude.bit_length();
    const double truncated =
        length <= 53 ? value_from_bits(a.magnitude.bits_from(0), -bits_)
                     : value_from_bits(a.magnitude.bits_from(length - 53), length - 53 - bits_);
    return std::max(0.0, truncated - error_as_real(a.error));
}

WideValue WideCalculator::add(const WideValue& a, const WideValue& b) const {
    WideValue sum{a.negative, a.magnitude, a.error + b.error};
    if (a.negative == b.negative) {
        sum.magnitude += b.magnitude;
    } else if (a.magnitude >= b.magnitude) {
        sum.magnitude -= b.magnitude;
    } else {
        sum.negative = b.negative;
        sum.magnitude = b.magnitude - a.magnitude;
    }
    sum.negative = sum.negative && !sum.magnitude.is_zero();
    return sum;
}

// |ab - a'b'| <= ea|b'| + eb|a'| + ea eb, and the truncation adds one unit. One more unit
// covers the bounds that fall short below the normal range.
WideValue WideCalculator::multiply(const WideValue& a, const WideValue& b) const {
    WideValue product{a.negative != b.negative, (a.magnitude * b.magnitude) >> bits_, 0.0};
    product.error = a.error * upper_bound(b) + b.error * upper_bound(a) +
                    error_as_real(a.error * b.error) + 2.0;
    product.negative = product.negative && !product.magnitude.is_zero();
    return product;
}

WideValue WideCalculator::multiply(const WideValue& a, double y) const {
    if (y == 0.0) {
        return {};
    }
    const DoubleParts parts = odd_parts(y);
    WideValue product{a.negative != parts.negative, a.magnitude * WideNatural(parts.significand),
                      a.error * std::fabs(y) + 1.0};
    if (parts.exponent >= 0) {
        product.magnitude <<= parts.exponent;
    } else {
        product.magnitude >>= -parts.exponent;
    }
    product.negative = product.negative && !product.magnitude.is_zero();
    return product;
}

WideValue WideCalculator::multiply_by_integer(WideValue a, std::uint32_t factor) const {
    a.magnitude *= factor;
    a.error *= factor;
    return a;
}

WideValue WideCalculator::divide_by_integer(WideValue a, std::uint32_t divisor) const {
    a.magnitude /= divisor;
    a.error = a.error / divisor + 1.0;
    a.negative = a.negative && !a.magnitude.is_zero();
    return a;
}

// |a/b - a'/b'| <= (ea|b'| + eb|a'|) / (|b'| (|b'| - eb)), plus one unit of truncation.
WideValue WideCalculator::divide(const WideValue& a, const WideValue& b) const {
    const double divisor_low = lower_bound(b);
    if (divisor_low <= 0.0) {
        return {false, {}, std::numeric_limits<double>::infinity()};
    }
    WideValue quotient{a.negative != b.negative, (a.magnitude << bits_) / b.magnitude, 0.0};
    quotient.error =
        (a.error * upper_bound(b) + b.error * upper_bound(a)) / (divisor_low * divisor_low) + 1.0;
    quotient.negative = quotient.negative && !quotient.magnitude.is_zero();
    return quotient;
}

// ln 2 = 2 atanh(1/3) = sum over k of 2 / ((2k + 1) 3^(2k + 1)).
WideValue WideCalculator::ln2() const {
    WideValue power = divide_by_integer(one(), 3);
    WideValue sum;
    for (std::uint32_t k = 0; !power.magnitude.is_zero(); ++k) {
        sum = add(sum, divide_by_integer(power, 2 * k + 1));
        power = divide_by_integer(power, 9);
    }
    // The omitted terms are below the last power's error and shrink ninefold.
    sum.error += 2.0 * power.error;
    return multiply_by_integer(sum, 2);
}

// Alternating series sum over k of (-1)^k / ((2k + 1) n^(2k + 1)).
WideValue WideCalculator::inverse_arctangent(std::uint32_t n) const {
    WideValue power = divide_by_integer(one(), n);
    WideValue sum;
    for (std::uint32_t k = 0; !power.magnitude.is_zero(); ++k) {
        WideValue term = divide_by_integer(power, 2 * k + 1);
        term.negative = k % 2 == 1;
        sum = add(sum, term);
        power = divide_by_integer(power, n * n);
    }
    sum.error += 2.0 * power.error;
    return sum;
}

// π/2 = 8 atan(1/5) - 2 atan(1/239) (Machin).
WideValue WideCalculator::half_pi() const {
    WideValue minuend = multiply_by_integer(inverse_arctangent(5), 8);
    WideValue subtrahend = multiply_by_integer(inverse_arctangent(239), 2);
    subtrahend.negative = true;
    return add(minuend, subtrahend);
}

// log x = e ln 2 + 2 atanh(s), s = (m - 1) / (m + 1), x = m 2^e with m within [√2/2, √2].
WideValue WideCalculator::log(double x) const {
    const DoubleParts parts = normalized_parts(x);
    const int base_exponent = parts.significand >= SQRT2_SIGNIFICAND ? 53 : 52;
    const std::uint64_t base = std::uint64_t{1} << base_exponent;
    const int exponent = parts.exponent + base_exponent;

    const bool below_one = parts.significand < base;
    const std::uint64_t numerator = below_one ? base - parts.significand : parts.significand - base;
    const WideValue s{
        false, (WideNatural(numerator) << bits_) / WideNatural(parts.significand + base), 1.0};
    const WideValue s_squared = multiply(s, s);
    WideValue sum = s;
    WideValue power = s;
    for (std::uint32_t k = 1;; ++k) {
        power = multiply(power, s_squared);
        if (power.magnitude.is_zero()) {
            // s^2 < 0.03: the omitted terms stay below the last power's error.
            sum.error += 2.0 * power.error;
            break;
        }
        sum = add(sum, divide_by_integer(power, 2 * k + 1));
    }
    WideValue logarithm = multiply_by_integer(sum, 2);
    logarithm.negative = below_one && !logarithm.magnitude.is_zero();
    if (exponent != 0) {
        WideValue multiple =
            multiply_by_integer(ln2(), static_cast<std::uint32_t>(std::abs(exponent)));
        multiple.negative = exponent < 0;
        logarithm = add(logarithm, multiple);
    }
    return logarithm;
}

// e^t = 2^k e^r with r = t - k ln 2, and e^r = (e^(r / 2^SQUARINGS))^(2^SQUARINGS).
ScaledWideValue WideCalculator::exp(const WideValue& t) const {
    const double t_approx = (t.negative ? -1.0 : 1.0) * upper_bound(t);
    const double k_real = t_approx * 1.4426950408889634;
    const int k = static_cast<int>(k_real < 0 ? k_real - 0.5 : k_real + 0.5);

    WideValue multiple = multiply_by_integer(ln2(), static_cast<std::uint32_t>(std::abs(k)));
    multiple.negative = k > 0;
    WideValue r = add(t, multiple);
    r.magnitude >>= SQUARINGS;
    r.error = r.error / (1 << SQUARINGS) + 1.0;
    r.negative = r.negative && !r.magnitude.is_zero();

    WideValue sum = one();
    WideValue term = one();
    for (std::uint32_t n = 1;; ++n) {
        term = divide_by_integer(multiply(term, r), n);
        if (term.magnitude.is_zero()) {
            // |r| < 2^-11: the omitted terms stay below the last term's error.
            sum.error += 2.0 * term.error;
            break;
        }
        sum = add(sum, term);
    }
    for (int i = 0; i < SQUARINGS; ++i) {
        sum = multiply(sum, sum);
    }
    return {std::move(sum), k};
}

// t = j π/2 + r with |r| <= π/4; π/2 is taken to enough bits that j π/2 stays within the
// fraction bits, however large t is.
WideSineCosine WideCalculator::sine_cosine(double t) const {
    const int headroom = std::max(0, binary_exponent(t)) + 16;
    const WideCalculator reducer(bits_ + headroom);
    const WideValue half_pi = reducer.half_pi();
    const WideValue angle = reducer.from_double(std::fabs(t));
    const WideNatural turns = (angle.magnitude + (half_pi.magnitude >> 1)) / half_pi.magnitude;
    const WideNatural whole_turns = turns * half_pi.magnitude;

    WideValue r;
    if (angle.magnitude >= whole_turns) {
        r.magnitude = angle.magnitude - whole_turns;
    } else {
        r.negative = true;
        r.magnitude = whole_turns - angle.magnitude;
    }
    r.magnitude >>= headroom;
    r.negative = r.negative && !r.magnitude.is_zero();
    const double turns_real = reducer.upper_bound({false, turns << reducer.bits(), 0.0});
    r.error = scale_by_power_of_two(turns_real, -headroom) * half_pi.error + 2.0;

    WideValue sine = r;
    WideValue cosine = one();
    WideValue term = r;
    for (std::uint32_t n = 2;; ++n) {
        term = divide_by_integer(multiply(term, r), n);
        if (term.magnitude.is_zero()) {
            // |r| < 0.8: the omitted terms stay below the last term's error.
            sine.error += 2.0 * term.error;
            cosine.error += 2.0 * term.error;
            break;
        }
        // r^n / n! enters with the sign pattern + - - + + - - ...
        WideValue signed_term = term;
        if ((n / 2) % 2 == 1) {
            flip_sign(signed_term);
        }
        WideValue& sum = n % 2 == 0 ? cosine : sine;
        sum = add(sum, signed_term);
    }

    // Quarter turns j: sin t = sin r, cos r, -sin r, -cos r for j mod 4 = 0, 1, 2, 3.
    WideSineCosine result;
    if (turns.bit(0)) {
        result = {std::move(cosine), std::move(sine)};
        flip_sign(result.cosine);
    } else {
        result = {std::move(sine), std::move(cosine)};
    }
    if (turns.bit(1)) {
        flip_sign(result.sine);
        flip_sign(result.cosine);
    }
    if (t < 0) {
        flip_sign(result.sine);
    }
    return result;
}
