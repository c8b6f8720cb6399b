#include "tests/calc/mpfr_reference.h"

#include <mpfr.h>

#include <cmath>

namespace {

constexpr mpfr_prec_t DOUBLE_BITS = 53;
// Far finer than any distance from a midpoint the tests ask about.
constexpr mpfr_prec_t WIDE_BITS = 256;
// Enough for k · π/2 with k up to 2^64 to keep 53 bits after rounding.
constexpr mpfr_prec_t MULTIPLE_BITS = 160;
// MPFR writes m · 2^e with m in [1/2, 1): the smallest subnormal is 2^-1074 = 1/2 · 2^-1073,
// and the largest double lies below 1 · 2^1024.
constexpr mpfr_exp_t DOUBLE_EMIN = -1073;
constexpr mpfr_exp_t DOUBLE_EMAX = 1024;

class Number {
  public:
    explicit Number(mpfr_prec_t bits, double value = 0.0) {
        mpfr_init2(value_, bits);
        mpfr_set_d(value_, value, MPFR_RNDN);
    }
    ~Number() { mpfr_clear(value_); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return value_; }

  private:
    mpfr_t value_;
};

// MPFR's exponent range belongs to the thread: narrowed to the doubles' for one evaluation.
class DoubleExponentRange {
  public:
    DoubleExponentRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(DOUBLE_EMIN);
        mpfr_set_emax(DOUBLE_EMAX);
    }
    ~DoubleExponentRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    DoubleExponentRange(const DoubleExponentRange&) = delete;
    DoubleExponentRange& operator=(const DoubleExponentRange&) = delete;

  private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// The result rounded to the result's precision; returns MPFR's ternary value.
int evaluate(mpfr_ptr result, const RoundedCall& call) {
    Number x(DOUBLE_BITS, call.x);
    switch (call.function) {
    case RoundedFunction::Log:
        return mpfr_log(result, x.get(), MPFR_RNDN);
    case RoundedFunction::Exp:
        return mpfr_exp(result, x.get(), MPFR_RNDN);
    case RoundedFunction::Sin:
        return mpfr_sin(result, x.get(), MPFR_RNDN);
    case RoundedFunction::Cos:
        return mpfr_cos(result, x.get(), MPFR_RNDN);
    case RoundedFunction::Tan:
        return mpfr_tan(result, x.get(), MPFR_RNDN);
    case RoundedFunction::Pow: {
        Number y(DOUBLE_BITS, call.y);
        return mpfr_pow(result, x.get(), y.get(), MPFR_RNDN);
    }
    }
    mpfr_set_nan(result);
    return 0;
}

} // namespace

// Rounded once to 53 bits within the doubles' exponent range, then to the coarser grid of the
// subnormals, where the first rounding's direction keeps the second from rounding twice.
double mpfr_nearest(const RoundedCall& call) {
    const DoubleExponentRange range;
    Number result(DOUBLE_BITS);
    const int direction = evaluate(result.get(), call);
    mpfr_subnormalize(result.get(), direction, MPFR_RNDN);
    return mpfr_get_d(result.get(), MPFR_RNDN);
}

// The wide value scaled into [2^52, 2^53): its fraction is its place between two doubles.
double mpfr_midpoint_distance(const RoundedCall& call) {
    Number value(WIDE_BITS);
    evaluate(value.get(), call);
    if (!mpfr_regular_p(value.get())) {
        return 0.5; // zero, infinity or NaN: nothing to round
    }
    mpfr_abs(value.get(), value.get(), MPFR_RNDN);
    mpfr_mul_2si(value.get(), value.get(), DOUBLE_BITS - mpfr_get_exp(value.get()), MPFR_RNDN);
    mpfr_frac(value.get(), value.get(), MPFR_RNDN);
    mpfr_sub_d(value.get(), value.get(), 0.5, MPFR_RNDN);
    return std::fabs(mpfr_get_d(value.get(), MPFR_RNDN));
}

double mpfr_nearest_multiple_of_half_pi(double k) {
    Number multiple(MULTIPLE_BITS);
    mpfr_const_pi(multiple.get(), MPFR_RNDN);
    mpfr_mul_d(multiple.get(), multiple.get(), k / 2, MPFR_RNDN);
    return mpfr_get_d(multiple.get(), MPFR_RNDN);
}
