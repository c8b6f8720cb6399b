#pragma once

#include "calc/wide_natural.h"

// ±magnitude · 2^-bits, within `error` units of 2^-bits of the exact value.
struct WideValue {
    bool negative = false;
    WideNatural magnitude;
    double error = 0.0;
};

// value · 2^scale.
struct ScaledWideValue {
    WideValue value;
    int scale = 0;
};

struct WideSineCosine {
    WideValue sine;
    WideValue cosine;
};

// Fixed-point evaluation with a chosen number of fraction bits. Every result carries a rigorous
// bound on its error, so a caller can tell whether it pins down the nearest double.
class WideCalculator {
  public:
    explicit WideCalculator(int bits) : bits_(bits) {}

    int bits() const { return bits_; }

    // Exact when the fraction bits reach x's last bit, truncated otherwise.
    WideValue from_double(double x) const;
    WideValue ln2() const;
    WideValue half_pi() const;
    // x > 0, finite.
    WideValue log(double x) const;
    // |t| below about 1000.
    ScaledWideValue exp(const WideValue& t) const;
    // t finite and non-zero.
    WideSineCosine sine_cosine(double t) const;

    WideValue add(const WideValue& a, const WideValue& b) const;
    WideValue multiply(const WideValue& a, const WideValue& b) const;
    // a · y for a finite y.
    WideValue multiply(const WideValue& a, double y) const;
    // a / b; the error is infinite when b may be zero.
    WideValue divide(const WideValue& a, const WideValue& b) const;

    // Bounds on |a| as a double (the upper one may fall short below the smallest normal).
    double upper_bound(const WideValue& a) const;
    double lower_bound(const WideValue& a) const;

  private:
    WideValue one() const;
    WideValue divide_by_integer(WideValue a, std::uint32_t divisor) const;
    WideValue multiply_by_integer(WideValue a, std::uint32_t factor) const;
    // atan(1 / n) for a small integer n > 1.
    WideValue inverse_arctangent(std::uint32_t n) const;
    // An error of e units of 2^-bits as a real, never below its value.
    double error_as_real(double units) const;

    int bits_;
};
