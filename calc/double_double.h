#pragma once

// Unevaluated sums hi + lo of two doubles with |lo| <= ulp(hi) / 2, about 106 bits. The
// error-free steps assume round-to-nearest and no fused multiply-add (-ffp-contract=off).
struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;
};

// a + b exactly, for |a| >= |b| or a == 0.
inline DoubleDouble quick_two_sum(double a, double b) {
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a + b exactly.
inline DoubleDouble two_sum(double a, double b) {
    const double sum = a + b;
    const double b_part = sum - a;
    const double a_part = sum - b_part;
    return {sum, (a - a_part) + (b - b_part)};
}

// a == hi + lo with halves of 26 bits each; |a| below 2^995.
inline DoubleDouble veltkamp_split(double a) {
    constexpr double splitter = 134217729.0; // 2^27 + 1
    const double scaled = splitter * a;
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// a · b exactly (Dekker), unless the product underflows.
inline DoubleDouble two_product(double a, double b) {
    const double product = a * b;
    const DoubleDouble as = veltkamp_split(a);
    const DoubleDouble bs = veltkamp_split(b);
    const double error =
        ((as.hi * bs.hi - product) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {product, error};
}

inline DoubleDouble negate(DoubleDouble a) {
    return {-a.hi, -a.lo};
}

inline DoubleDouble add(DoubleDouble a, DoubleDouble b) {
    DoubleDouble sum = two_sum(a.hi, b.hi);
    const DoubleDouble low = two_sum(a.lo, b.lo);
    sum.lo += low.hi;
    sum = quick_two_sum(sum.hi, sum.lo);
    sum.lo += low.lo;
    return quick_two_sum(sum.hi, sum.lo);
}

inline DoubleDouble multiply(DoubleDouble a, DoubleDouble b) {
    DoubleDouble product = two_product(a.hi, b.hi);
    product.lo += a.hi * b.lo + a.lo * b.hi;
    return quick_two_sum(product.hi, product.lo);
}

inline DoubleDouble multiply(DoubleDouble a, double b) {
    DoubleDouble product = two_product(a.hi, b);
    product.lo += a.lo * b;
    return quick_two_sum(product.hi, product.lo);
}

// a / b for b != 0: two correction steps on the quotient of the leading parts.
inline DoubleDouble divide(DoubleDouble a, DoubleDouble b) {
    const double q1 = a.hi / b.hi;
    DoubleDouble rest = add(a, negate(multiply(b, q1)));
    const double q2 = rest.hi / b.hi;
    rest = add(rest, negate(multiply(b, q2)));
    const double q3 = rest.hi / b.hi;
    return add(quick_two_sum(q1, q2), {q3, 0.0});
}
