#include "calc/numeric.h"
#include "calc/scores.h"
#include "fuzz_property.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

} // namespace

// The input is a field text, and its first bytes are also taken as the bits of a double, a
// float and an int32.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    expect_double_round_trip(text_to_number(text));
    if (size >= sizeof(double))
        expect_double_round_trip(from_bytes<double>(data));
    if (size >= sizeof(float)) {
        expect_float_round_trip(from_bytes<float>(data));
        expect_int_round_trip(from_bytes<std::int32_t>(data));
    }
    return 0;
}
