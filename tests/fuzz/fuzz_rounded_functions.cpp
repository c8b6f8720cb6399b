#include "calc/numeric.h"
#include "fuzz_property.h"
#include "tests/calc/mpfr_reference.h"
#include "tests/calc/rounded_call.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

// Each input is one call of one function: byte 0 picks the function, byte 1 how the next two
// 8-byte words become its arguments (missing bytes read as 0). The call is compared bit for bit
// with MPFR's correctly rounded value.

namespace {

constexpr std::size_t FUNCTION_COUNT = std::size(ROUNDED_FUNCTIONS);
constexpr int SHAPES = 3;
constexpr std::uint64_t SIGN_BIT = std::uint64_t{1} << 63;
constexpr double EXP_LIMIT = 746.0;

// Comparisons made, reported per function when the run ends.
class Tally {
  public:
    ~Tally() {
        std::fprintf(stderr, "comparisons with MPFR:");
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < FUNCTION_COUNT; ++i) {
            std::fprintf(stderr, " %s %llu", function_name(ROUNDED_FUNCTIONS[i]),
                         static_cast<unsigned long long>(counts_[i]));
            total += counts_[i];
        }
        std::fprintf(stderr, ", total %llu\n", static_cast<unsigned long long>(total));
    }
    void count(std::size_t function) { ++counts_[function]; }

  private:
    std::array<std::uint64_t, FUNCTION_COUNT> counts_{};
};

Tally& tally() {
    static Tally counts;
    return counts;
}

std::uint64_t word(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::array<std::uint8_t, 8> bytes{};
    if (offset < size) {
        std::memcpy(bytes.data(), data + offset, std::min<std::size_t>(8, size - offset));
    }
    return std::bit_cast<std::uint64_t>(bytes);
}

double ulps_away(double x, std::int64_t count) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) +
                                 static_cast<std::uint64_t>(count));
}

// A uniform fraction in [0, 1) from the top 53 bits.
double fraction(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

double positive(std::uint64_t bits) {
    return std::bit_cast<double>(bits & ~SIGN_BIT);
}

// Of magnitude below 1, tiny ones as likely as large ones.
double below_one(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t biased_exponent = b % 1023;
    return std::bit_cast<double>((a & (SIGN_BIT | ((std::uint64_t{1} << 52) - 1))) |
                                 (biased_exponent << 52));
}

// What a window passes: a typed number of degrees, in radians.
double typed_angle(std::uint64_t a, std::uint64_t b) {
    const double degrees = static_cast<double>(static_cast<std::int64_t>(a)) /
                           std::pow(10.0, static_cast<double>(b % 20));
    return degrees_to_radians(degrees);
}

// Within 127 ulps of the double nearest to a multiple of π/2, either sign.
double next_to_half_pi_multiple(std::uint64_t a, std::uint64_t b) {
    const auto k = static_cast<double>(a % (std::uint64_t{1} << 53));
    const double t = ulps_away(mpfr_nearest_multiple_of_half_pi(k), static_cast<std::int8_t>(b));
    return (b & SIGN_BIT) != 0 ? -t : t;
}

RoundedCall unary_call(RoundedFunction function, int shape, std::uint64_t a, std::uint64_t b) {
    if (shape == 0) {
        return {function, std::bit_cast<double>(a)};
    }
    if (function == RoundedFunction::Log) {
        return {function, shape == 1 ? positive(a) : ulps_away(1.0, static_cast<std::int32_t>(a))};
    }
    if (function == RoundedFunction::Exp) {
        return {function, shape == 1 ? -EXP_LIMIT + 2 * EXP_LIMIT * fraction(a) : below_one(a, b)};
    }
    return {function, shape == 1 ? typed_angle(a, b) : next_to_half_pi_multiple(a, b)};
}

RoundedCall power_call(int shape, std::uint64_t a, std::uint64_t b) {
    if (shape == 0) {
        return {RoundedFunction::Pow, std::bit_cast<double>(a), std::bit_cast<double>(b)};
    }
    if (shape == 1) {
        // An exponent that takes the result anywhere from below the subnormals to overflow.
        const double x = positive(a);
        const double target = -745.2 + 1455.0 * fraction(b);
        return {RoundedFunction::Pow, x, target / std::log(x)};
    }
    // Small whole bases or bases next to 1, whole or half-integer exponents.
    const double x = (a & 1) != 0 ? static_cast<double>(static_cast<std::int8_t>(a >> 8))
                                  : ulps_away(1.0, static_cast<std::int32_t>(a >> 8));
    return {RoundedFunction::Pow, x, static_cast<std::int16_t>(b) / 2.0};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t index = data[0] % FUNCTION_COUNT;
    const RoundedFunction function = ROUNDED_FUNCTIONS[index];
    const int shape = data[1] % SHAPES;
    const std::uint64_t a = word(data, size, 2);
    const std::uint64_t b = word(data, size, 10);
    const RoundedCall call = function == RoundedFunction::Pow ? power_call(shape, a, b)
                                                              : unary_call(function, shape, a, b);
    const double ours = calc_value(call);
    const double reference = mpfr_nearest(call);
    tally().count(index);
    require(same_bits(ours, reference), [&] {
        return describe(call) + " gave " + hex_text(ours) + ", MPFR " + hex_text(reference);
    });
    return 0;
}
