#include "calc/fast_log_exp.h"

#include "calc/double_bits.h"
#include "calc/log_exp_tables.h"

namespace {

constexpr int INDEX_SHIFT = 45; // leaves the leading 7 fraction bits of a significand
constexpr int LOG_DOUBLE_DOUBLE_TERMS = 8;
constexpr int EXP_SERIES_TERMS = 10;
constexpr int EXP_DOUBLE_DOUBLE_TERMS = 6;

} // namespace

// log x = (e + adjust) ln 2 - log c + log1p(m c - 1) for x = m 2^e; |m c - 1| <= 2^-7.
DoubleDouble fast_log(double x) {
    const LogExpTables& tables = log_exp_tables();
    const DoubleParts parts = normalized_parts(x);
    const int index = static_cast<int>((parts.significand >> INDEX_SHIFT) % LOG_EXP_TABLE_SIZE);
    const double m = static_cast<double>(parts.significand) * 0x1p-52;
    const double e = parts.exponent + 52 + tables.adjust[index];

    const DoubleDouble product = two_product(m, tables.reciprocal[index]);
    const DoubleDouble r = two_sum(product.hi - 1.0, product.lo);
    // log1p(r) = r (1 - r (1/2 - r (1/3 - ...))). From the ninth term on, the terms stay below
    // 2^-56 |r|: plain doubles carry them.
    double tail = tables.inverse[SERIES_TERMS].hi;
    for (int n = SERIES_TERMS - 1; n > LOG_DOUBLE_DOUBLE_TERMS; --n) {
        tail = tables.inverse[n].hi - r.hi * tail;
    }
    DoubleDouble series{tail, 0.0};
    for (int n = LOG_DOUBLE_DOUBLE_TERMS; n >= 1; --n) {
        series = add(tables.inverse[n], negate(multiply(series, r)));
    }
    const DoubleDouble log1p = multiply(series, r);

    const DoubleDouble multiple_of_ln2 =
        add({e * tables.ln2[0], 0.0}, add(two_product(e, tables.ln2[1]), {e * tables.ln2[2], 0.0}));
    return add(multiple_of_ln2, add(tables.minus_log_reciprocal[index], log1p));
}

// e^x = 2^(k / 128) e^r with r = x - k ln 2 / 128, |r| <= ln 2 / 256.
ScaledDoubleDouble fast_exp(DoubleDouble x) {
    const LogExpTables& tables = log_exp_tables();
    constexpr double round_to_integer = 0x1.8p52;
    const double k =
        (x.hi * (LOG_EXP_TABLE_SIZE / tables.ln2[0]) + round_to_integer) - round_to_integer;
    const double step[3] = {tables.ln2[0] / LOG_EXP_TABLE_SIZE, tables.ln2[1] / LOG_EXP_TABLE_SIZE,
                            tables.ln2[2] / LOG_EXP_TABLE_SIZE};
    const DoubleDouble r = add(add(two_sum(x.hi, -k * step[0]), {x.lo, 0.0}),
                               negate(add(two_product(k, step[1]), {k * step[2], 0.0})));

    // e^r = 1 + r (1 + r/2 (1 + r/3 (...))). From the seventh term on, the terms stay below
    // 2^-60: plain doubles carry them.
    double tail = 1.0;
    for (int n = EXP_SERIES_TERMS; n > EXP_DOUBLE_DOUBLE_TERMS; --n) {
        tail = 1.0 + r.hi * tail * tables.inverse[n].hi;
    }
    DoubleDouble series{tail, 0.0};
    for (int n = EXP_DOUBLE_DOUBLE_TERMS; n >= 1; --n) {
        series = add({1.0, 0.0}, multiply(multiply(series, r), tables.inverse[n]));
    }
    const auto k_int = static_cast<int>(k);
    const int j = ((k_int % LOG_EXP_TABLE_SIZE) + LOG_EXP_TABLE_SIZE) % LOG_EXP_TABLE_SIZE;
    return {multiply(tables.exp2[j], series), (k_int - j) / LOG_EXP_TABLE_SIZE};
}
