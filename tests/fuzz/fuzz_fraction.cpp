/*
 * Draws an operator and four small numbers, runs calc_fraction on them and checks the mixed number
 * it returns. The result must equal that of literal_fraction, and must also keep the value of the
 * cross products worked out here. A failed require aborts, so each check can rely on the ones
 * before it.
 */
#include "calc/fraction.h"
#include "calc/numeric.h"
#include "fuzz_property.h"
#include "literal_fraction.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Small enough that the trial division of the reference stays quick: every cross product stays
// below 2 * 400^2 in magnitude.
constexpr int LARGEST_WHOLE = 400;
// Being doubles, these make the division in small_value fractional: 250 over 100 gives 2.5, not 2.
constexpr double SCALES[] = {1, 2, 4, 10, 100};
constexpr Operator OPERATORS[] = {Operator::Add, Operator::Subtract, Operator::Multiply,
                                  Operator::Divide};

double small_value(FuzzedDataProvider& input) {
    const int whole = input.ConsumeIntegralInRange(-LARGEST_WHOLE, LARGEST_WHOLE);
    return whole / input.PickValueInArray(SCALES);
}

struct CrossProducts {
    std::int32_t numerator;
    std::int32_t denominator;
};

CrossProducts truncated_cross_products(Operator op, double a1, double b1, double a2, double b2) {
    switch (op) {
    case Operator::Add:
        return {trunc_int((a1 * b2) + (a2 * b1)), trunc_int(b1 * b2)};
    case Operator::Subtract:
        return {trunc_int((a1 * b2) - (a2 * b1)), trunc_int(b1 * b2)};
    case Operator::Multiply:
        return {trunc_int(a1 * a2), trunc_int(b1 * b2)};
    case Operator::Divide:
        break;
    }
    return {trunc_int(a1 * b2), trunc_int(b1 * a2)};
}

std::string describe(Operator op, double a1, double b1, double a2, double b2,
                     const std::optional<FractionResult>& result) {
    std::ostringstream out;
    out << a1 << '/' << b1 << " op " << static_cast<int>(op) << ' ' << a2 << '/' << b2 << " -> ";
    if (result)
        out << result->integer_part << " and " << result->numerator << '/' << result->denominator;
    else
        out << "refused";
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const Operator op = input.PickValueInArray(OPERATORS);
    // Separate statements fix the order in which the input is consumed; as arguments of one call,
    // it would be unspecified.
    const double a1 = small_value(input);
    const double b1 = small_value(input);
    const double a2 = small_value(input);
    const double b2 = small_value(input);

    const std::optional<FractionResult> result = calc_fraction(op, a1, b1, a2, b2);
    const auto context = [&] { return describe(op, a1, b1, a2, b2, result); };
    require(result.has_value(), context);
    require(*result == literal_fraction(op, a1, b1, a2, b2), [&] {
        return context() + ", trial division gives " +
               describe(op, a1, b1, a2, b2, literal_fraction(op, a1, b1, a2, b2));
    });

    const auto [i, n, m] = *result;
    const auto [numerator, denominator] = truncated_cross_products(op, a1, b1, a2, b2);
    if (denominator == 0) {
        // Over nothing, a numerator of 2 or more is reduced to 1.
        require(i == 0 && m == 0 && n == (numerator >= 2 ? 1 : numerator), context);
        return 0;
    }
    // i + n/m is the value of the cross products, with 0 <= n/m < 1.
    const std::int64_t whole_numerator = std::int64_t{i} * m + n;
    // Multiplied out to avoid division: 7/3 as 2 and 1/3 gives 7 * 3 on both sides. The products
    // can exceed 32 bits.
    require(whole_numerator * denominator == std::int64_t{numerator} * m, context);
    // The remainder takes the sign of m. This also rejects m == 0, which with n == 0 would satisfy
    // the equation above.
    require(m > 0 ? 0 <= n && n < m : m < n && n <= 0, context);
    // A remainder over a positive denominator is in lowest terms.
    require(m < 0 || n == 0 || std::gcd(n, m) == 1, context);
    return 0;
}
