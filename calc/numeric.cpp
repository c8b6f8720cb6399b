/*
 * Reads numbers from UTF-8 text, writes them back, and supplies the shared truncation, rounding
 * and tolerance helpers. Reading rewrites full-width characters as ASCII, scans by hand for the
 * longest number, then passes exactly that slice to std::from_chars. Writing float and double goes
 * through one template. round_places uses both directions: it prints to a fixed number of places
 * and parses the digits back. No state is kept between calls.
 */
#include "calc/numeric.h"

#include "calc/full_width.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace {

constexpr double TWO_POW_53 = 9007199254740992.0;
constexpr double TWO_POW_63 = 9223372036854775808.0;
// Enough fractional digits to write any double below 2^53 exactly.
constexpr int MAX_FIXED_PLACES = 1074;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_ascii_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Every character with a full-width form in a number lies in U+FF00..U+FF3F, UTF-8 EF BC 80..BF.
std::string with_ascii_forms(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size() && text[i] == '\xEF' && text[i + 1] == '\xBC') {
            const auto last = static_cast<unsigned char>(text[i + 2]);
            // The low six bits of the third byte select the character: EF BC 95 gives 0x15, hence
            // U+FF15, the full-width 5. Characters that ascii_form leaves alone are copied byte by
            // byte.
            const char32_t c = U'\uFF00' + (last & 0x3Fu);
            if ((last & 0xC0u) == 0x80u && ascii_form(c) != c) {
                out += static_cast<char>(ascii_form(c));
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::size_t skip_blanks(std::string_view text) {
    constexpr std::string_view ideographic_space = "\u3000";
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (is_ascii_blank(text[pos])) {
            ++pos;
        } else if (text.substr(pos).starts_with(ideographic_space)) {
            // The ideographic space takes three bytes in UTF-8, so the position must advance by
            // its whole length.
            pos += ideographic_space.size();
        } else {
            break;
        }
    }
    return pos;
}

std::size_t skip_digits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && is_digit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Exponent of the leading significant digit of a non-zero decimal, saturated far beyond the
// range of a double; only its sign matters, to tell overflow from underflow.
long long leading_digit_exponent(std::string_view integer_digits, std::string_view fraction_digits,
                                 std::string_view exponent_text) {
    constexpr long long saturation = 1'000'000'000'000LL;
    long long exponent = 0;
    const bool negative_exponent = !exponent_text.empty() && exponent_text.front() == '-';
    for (char c : exponent_text) {
        // Further digits are dropped once the limit is reached, which keeps the value below 10^13
        // and the arithmetic free of overflow however long the exponent text is.
        if (is_digit(c) && exponent < saturation) {
            exponent = exponent * 10 + (c - '0');
        }
    }
    if (negative_exponent) {
        exponent = -exponent;
    }
    const std::size_t first_significant = integer_digits.find_first_not_of('0');
    if (first_significant != std::string_view::npos) {
        // "123e400" gives 400 + 3 - 1 = 402; leading zeros of the integer part are not counted.
        return exponent + static_cast<long long>(integer_digits.size() - first_significant) - 1;
    }
    // Needs a non-zero digit here, which the caller ensures: a zero is never out of range.
    // "0.00123e400" has two leading zeros, giving 400 - 2 - 1 = 397.
    const std::size_t leading_zeros = fraction_digits.find_first_not_of('0');
    return exponent - static_cast<long long>(leading_zeros) - 1;
}

// Instantiated for each type because the shortest digits depend on it: 0.1f gives "0.1", while the
// same value widened to double would need many more digits.
template <typename Float> std::string shortest_text(Float value) {
    if (std::isnan(value)) {
        return "非数字";
    }
    if (std::isinf(value)) {
        return value > 0 ? "无穷大" : "-无穷大";
    }
    // Also catches -0, which std::to_chars would write as "-0".
    if (value == 0) {
        return "0";
    }
    std::array<char, 32> buffer{};
    // Without a format argument the shorter of fixed and scientific notation is chosen, so
    // 100000.0 becomes "1e+05". The longest double takes 24 characters, so the buffer suffices.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

double text_to_number(std::string_view text) {
    const std::string ascii = with_ascii_forms(text);
    const std::string_view s = ascii;

    std::size_t pos = skip_blanks(s);
    bool negative = false;
    // The sign is consumed here because std::from_chars rejects a leading plus; it is applied to
    // the magnitude at the end, so "-0" gives -0.
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    const std::size_t number_start = pos;
    const std::size_t integer_end = skip_digits(s, pos);
    std::size_t fraction_start = integer_end;
    std::size_t fraction_end = integer_end;
    if (integer_end < s.size() && s[integer_end] == '.') {
        fraction_start = integer_end + 1;
        fraction_end = skip_digits(s, fraction_start);
    }
    // Digits on one side of the point are enough: ".5" and "5." are numbers, a lone "." or sign is
    // not.
    if (integer_end == number_start && fraction_end == fraction_start) {
        return 0.0;
    }
    std::size_t number_end = fraction_end;
    std::string_view exponent_text;
    if (number_end < s.size() && (s[number_end] == 'e' || s[number_end] == 'E')) {
        std::size_t digits_start = number_end + 1;
        if (digits_start < s.size() && (s[digits_start] == '+' || s[digits_start] == '-')) {
            ++digits_start;
        }
        const std::size_t digits_end = skip_digits(s, digits_start);
        // An exponent mark without digits is not part of the number, so "2e+" reads as 2.
        if (digits_end > digits_start) {
            exponent_text = s.substr(number_end + 1, digits_end - number_end - 1);
            number_end = digits_end;
        }
    }

    const std::string_view number = s.substr(number_start, number_end - number_start);
    double magnitude = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    // std::from_chars leaves magnitude untouched on a range error and does not tell which end was
    // passed, so the decimal exponent decides between infinity and 0.
    if (result.ec == std::errc::result_out_of_range) {
        const long long exponent = leading_digit_exponent(
            s.substr(number_start, integer_end - number_start),
            s.substr(fraction_start, fraction_end - fraction_start), exponent_text);
        magnitude = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string number_to_text(std::int32_t value) {
    return std::to_string(value);
}

std::string number_to_text(double value) {
    return shortest_text(value);
}

std::string number_to_text(float value) {
    return shortest_text(value);
}

std::int32_t trunc_int(double x) {
    // Converting such values to a 64-bit integer would be undefined, so this test must precede the
    // cast.
    if (!std::isfinite(x) || std::fabs(x) >= TWO_POW_63) {
        return 0;
    }
    const auto wide = static_cast<std::int64_t>(x);
    // Going through unsigned types keeps the low 32 bits: 2^32 + 5 gives 5, and 2^31 wraps to
    // -2^31.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

std::int32_t floor_int(double x) {
    return trunc_int(std::floor(x));
}

double round_places(double x, std::int32_t places) {
    // Doubles this large have no fraction to round. The early return also limits the integer part
    // to 16 digits, which the buffer size relies on.
    if (!std::isfinite(x) || std::fabs(x) >= TWO_POW_53) {
        return x;
    }
    const int precision = places < 0 ? 0 : std::min<int>(places, MAX_FIXED_PLACES);
    // Sign, 16 integer digits, point and the fraction.
    std::array<char, MAX_FIXED_PLACES + 20> buffer{};
    // Printing rounds the exact binary value, with no error from scaling by a power of ten: 1.005
    // is stored slightly below its decimal form, so two places give 1.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                       std::chars_format::fixed, precision);
    double rounded = 0.0;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

// The bound itself counts as near zero; NaN does not.
bool near_zero(double x) {
    return std::fabs(x) <= TOLERANCE;
}

double degrees_to_radians(double degrees) {
    // The shortened pi is part of the result: 90 degrees falls about 4.5e-11 short of a true right
    // angle, so its tangent is finite, about 2.2e10.
    const double product = degrees * DEG_TO_RAD_PI;
    return product / DEGREES_PER_HALF_TURN;
}

std::string concat_texts(std::initializer_list<std::string_view> texts) {
    // Adding up the lengths first lets the second pass append without reallocating.
    std::size_t length = 0;
    for (std::string_view text : texts) {
        length += text.size();
    }
    std::string joined;
    joined.reserve(length);
    for (std::string_view text : texts) {
        joined += text;
    }
    return joined;
}
