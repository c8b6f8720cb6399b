#include "calc/fraction.h"

#include "calc/numeric.h"

#include <cmath>
#include <numeric>

namespace {

struct CrossProducts {
    double numerator;
    double denominator;
};

CrossProducts cross_products(Operator op, double a1, double b1, double a2, double b2) {
    switch (op) {
    case Operator::Add:
        return {(a1 * b2) + (a2 * b1), b1 * b2};
    case Operator::Subtract:
        return {(a1 * b2) - (a2 * b1), b1 * b2};
    case Operator::Multiply:
        return {a1 * a2, b1 * b2};
    case Operator::Divide:
        break;
    }
    return {a1 * b2, b1 * a2};
}

} // namespace

std::optional<FractionResult> calc_fraction(Operator op, double a1, double b1, double a2,
                                            double b2) {
    const CrossProducts products = cross_products(op, a1, b1, a2, b2);
    if (!truncates_into_int32(products.numerator) || !truncates_into_int32(products.denominator)) {
        return std::nullopt;
    }
    std::int32_t n = trunc_int(products.numerator);
    std::int32_t m = trunc_int(products.denominator);

    // Over a zero denominator the quotient is infinite or NaN and floor_int gives 0.
    const double quotient = static_cast<double>(n) / static_cast<double>(m);
    if (m != 0 && !truncates_into_int32(std::floor(quotient))) {
        return std::nullopt;
    }
    const std::int32_t i = floor_int(quotient);
    n = trunc_int(static_cast<double>(n) - (static_cast<double>(i) * static_cast<double>(m)));

    // Dividing out every common trial divisor from 2 to n removes exactly the greatest common
    // divisor (all of n when m is 0), and nothing when n is below 2. The remainder lies between 0
    // and m, so n >= 2 implies m >= 0.
    if (n >= 2) {
        const std::int32_t divisor = std::gcd(n, m);
        n /= divisor;
        m /= divisor;
    }
    return FractionResult{i, n, m};
}
