#include "calc/numeric.h"
#include "calc/scores.h"
#include "fuzz_property.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

template <typename T> T from_bytes(const std::uint8_t* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

void expect_double_round_trip(double value) {
    const std::string text = number_to_text(value);
    if (!std::isfinite(value))
        return;
    const double read = text_to_number(text);
    require(read == value, [&] {
        return "double " + std::to_string(std::bit_cast<std::uint64_t>(value)) + " written as \"" +
               text + "\" reads back as " + number_to_text(read);
    });
}

// Marks are stored as the single nearest to the double a text reads as.
void expect_float_round_trip(float value) {
    const std::string text = number_to_text(value);
    if (!std::isfinite(value))
        return;
    const float read = nearest_single(text_to_number(text));
    require(read == value, [&] {
        return "float " + std::to_string(std::bit_cast<std::uint32_t>(value)) + " written as \"" +
               text + "\" reads back as " + number_to_text(read);
    });
}

void expect_int_round_trip(std::int32_t value) {
    const std::string text = number_to_text(value);
    const double read = text_to_number(text);
    require(read == value && trunc_int(read) == value, [&] {
        return "int32 written as \"" + text + "\" reads back as " + number_to_text(read);
    });
}

std::size_t digits_from(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    return pos;
}

// A sign, digits with at most one point, and an optional exponent, nothing else.
bool is_plain_decimal(std::string_view text) {
    std::size_t pos = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t integer_end = digits_from(text, pos);
    std::size_t end = integer_end;
    bool has_digits = integer_end > pos;
    if (end < text.size() && text[end] == '.') {
        end = digits_from(text, end + 1);
        has_digits = has_digits || end > integer_end + 1;
    }
    if (!has_digits)
        return false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        end = digits_from(text, exponent);
        if (end == exponent)
            return false;
    }
    return end == text.size();
}

// Any well-formed decimal text reads as the double nearest to it, as the C library reads it,
// out-of-range exponents included.
void expect_read_exactly(std::string_view text) {
    if (!is_plain_decimal(text))
        return;
    const std::string terminated(text);
    const double expected = std::strtod(terminated.c_str(), nullptr);
    const double read = text_to_number(text);
    require(std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(expected), [&] {
        return "\"" + terminated + "\" reads as " + number_to_text(read) + ", not " +
               number_to_text(expected);
    });
}

} // namespace

// The input is a field text, and its first bytes are also taken as the bits of a double, a
// float and an int32.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    expect_read_exactly(text);
    expect_double_round_trip(text_to_number(text));
    if (size >= sizeof(double))
        expect_double_round_trip(from_bytes<double>(data));
    if (size >= sizeof(float)) {
        expect_float_round_trip(from_bytes<float>(data));
        expect_int_round_trip(from_bytes<std::int32_t>(data));
    }
    return 0;
}
