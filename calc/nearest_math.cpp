#include "calc/nearest_math.h"

#include "calc/double_bits.h"
#include "calc/dyadic_power.h"
#include "calc/fast_log_exp.h"
#include "calc/fast_sine_cosine.h"
#include "calc/nearest_double.h"
#include "calc/wide_calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Beyond ±746, e^x is above the largest double or below half the smallest subnormal.
constexpr double EXP_ARGUMENT_LIMIT = 746.0;

// 128 bits settle all but about 2^-70 of the cases the double-double attempt leaves open.
constexpr int FIRST_BITS = 128;
// Never reached for a double argument: the exact value is then within 2^-30000 of a midpoint,
// or exactly on it, which the callers settle first.
constexpr int LAST_BITS = 1 << 15;

struct WideApproximation {
    bool negative = false;
    WideNatural magnitude; // of ±magnitude · 2^exponent
    int exponent = 0;
    double error = 0.0; // in units of 2^exponent
};

WideApproximation fixed_point(const WideCalculator& calc, const WideValue& v) {
    return {v.negative, v.magnitude, -calc.bits(), v.error};
}

WideApproximation fixed_point(const WideCalculator& calc, const ScaledWideValue& v) {
    return {v.value.negative, v.value.magnitude, v.scale - calc.bits(), v.value.error};
}

// Ziv's strategy: double the precision until every value within the error bound rounds alike.
template <typename Evaluate> double refine(int extra_bits, Evaluate evaluate) {
    for (int bits = FIRST_BITS + extra_bits;; bits *= 2) {
        const WideApproximation a = evaluate(WideCalculator(bits));
        const double error = bits >= LAST_BITS ? 0.0 : a.error;
        if (const std::optional<double> d =
                nearest_if_decided(a.negative, a.magnitude, a.exponent, error)) {
            return *d;
        }
    }
}

std::optional<double> signed_nearest(DoubleDouble v, int scale) {
    if (v.hi == 0) {
        return std::nullopt;
    }
    const bool negative = v.hi < 0;
    const std::optional<double> d =
        nearest_if_decided(negative ? negate(v) : v, scale, FAST_RELATIVE_ERROR);
    if (d && negative) {
        return -*d;
    }
    return d;
}

} // namespace

double nearest_log(double x) {
    if (std::isnan(x) || x < 0) {
        return not_a_number;
    }
    if (x == 0) {
        return -inf;
    }
    if (std::isinf(x) || x == 1) {
        return x == 1 ? 0.0 : inf;
    }
    const DoubleDouble fast = fast_log(x);
    if (const std::optional<double> d = signed_nearest(fast, 0)) {
        return *d;
    }
    // Next to 1 the logarithm is small: fraction bits for its own size on top.
    const int extra_bits = std::max(0, -binary_exponent(fast.hi));
    return refine(extra_bits,
                  [x](const WideCalculator& calc) { return fixed_point(calc, calc.log(x)); });
}

double nearest_exp(double x) {
    if (std::isnan(x)) {
        return x;
    }
    if (std::fabs(x) >= EXP_ARGUMENT_LIMIT) {
        return x > 0 ? inf : 0.0;
    }
    const ScaledDoubleDouble fast = fast_exp({x, 0.0});
    if (const std::optional<double> d = signed_nearest(fast.value, fast.scale)) {
        return *d;
    }
    return refine(0, [x](const WideCalculator& calc) {
        return fixed_point(calc, calc.exp(calc.from_double(x)));
    });
}

double nearest_power_of_positive(double x, double y) {
    if (x == 1) {
        return 1.0;
    }
    const DoubleDouble logarithm = fast_log(x);
    const double estimate = logarithm.hi * y;
    if (std::fabs(estimate) >= EXP_ARGUMENT_LIMIT) {
        return estimate > 0 ? inf : 0.0;
    }
    const ScaledDoubleDouble fast = fast_exp(multiply(logarithm, y));
    if (const std::optional<double> d = signed_nearest(fast.value, fast.scale)) {
        return *d;
    }
    // The only cases that can sit exactly on a midpoint, where refining would never end.
    if (const std::optional<double> d = dyadic_power(x, y)) {
        return *d;
    }
    // y multiplies the logarithm's error, and x's binary exponent that of its ln 2 multiple.
    const int extra_bits = std::max(0, binary_exponent(y) + 1) + 16;
    return refine(extra_bits, [x, y](const WideCalculator& calc) {
        return fixed_point(calc, calc.exp(calc.multiply(calc.log(x), y)));
    });
}

namespace {

// Below this, sin t and tan t differ from t, and cos t from 1, by less than a quarter of the gap
// to the next double (t^2/6, t^2/3 and t^2/2 relative): they round to t and to 1.
constexpr double SMALL_ANGLE = 0x1p-27;

// Tiny angles need fraction bits for their own size.
int angle_extra_bits(double t) {
    return std::max(0, -binary_exponent(t));
}

} // namespace

double nearest_sin(double t) {
    if (!std::isfinite(t)) {
        return not_a_number;
    }
    if (std::fabs(t) < SMALL_ANGLE) {
        return t;
    }
    if (const std::optional<double> d = signed_nearest(fast_sine_cosine(t).sine, 0)) {
        return *d;
    }
    return refine(angle_extra_bits(t), [t](const WideCalculator& calc) {
        return fixed_point(calc, calc.sine_cosine(t).sine);
    });
}

double nearest_cos(double t) {
    if (!std::isfinite(t)) {
        return not_a_number;
    }
    if (std::fabs(t) < SMALL_ANGLE) {
        return 1.0;
    }
    if (const std::optional<double> d = signed_nearest(fast_sine_cosine(t).cosine, 0)) {
        return *d;
    }
    return refine(angle_extra_bits(t), [t](const WideCalculator& calc) {
        return fixed_point(calc, calc.sine_cosine(t).cosine);
    });
}

double nearest_tan(double t) {
    if (!std::isfinite(t)) {
        return not_a_number;
    }
    if (std::fabs(t) < SMALL_ANGLE) {
        return t;
    }
    const SineCosine fast = fast_sine_cosine(t);
    if (const std::optional<double> d = signed_nearest(divide(fast.sine, fast.cosine), 0)) {
        return *d;
    }
    return refine(angle_extra_bits(t), [t](const WideCalculator& calc) {
        const WideSineCosine sc = calc.sine_cosine(t);
        return fixed_point(calc, calc.divide(sc.sine, sc.cosine));
    });
}
