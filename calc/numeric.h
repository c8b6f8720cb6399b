#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Numeric conventions shared by every calculator. Texts are UTF-8.

inline constexpr double TOLERANCE = 1e-7;
inline constexpr double DEG_TO_RAD_PI = 3.1415926535;
inline constexpr double DEGREES_PER_HALF_TURN = 180.0;
inline constexpr double CIRCLE_AREA_FACTOR = 3.14;
inline constexpr double CIRCUMFERENCE_FACTOR = 6.28;
// Every rounded result has this many decimal places.
inline constexpr std::int32_t ROUNDING_PLACES = 3;
inline constexpr double TWO_POW_31 = 2147483648.0;

// Longest leading decimal number after leading blanks (ASCII or ideographic), the rest ignored;
// full-width digits, point and signs count as their ASCII forms; no number gives 0; overflow
// gives +-infinity, underflow the nearest tiny value or 0.
double text_to_number(std::string_view text);

std::string number_to_text(std::int32_t value);
// Shortest text that reads back to the same value; -0 -> "0", infinities "无穷大"/"-无穷大",
// NaN "非数字".
std::string number_to_text(double value);
std::string number_to_text(float value);

// Toward zero through a 64-bit integer, keeping the low 32 bits; non-finite or |x| >= 2^63 gives 0.
std::int32_t trunc_int(double x);
// Whether x truncates toward zero into an int32 without wrapping: strictly between -2^31 - 1 and
// 2^31, so never NaN or infinite.
constexpr bool truncates_into_int32(double x) {
    return x > -TWO_POW_31 - 1.0 && x < TWO_POW_31;
}
// Toward minus infinity; non-finite gives 0, out-of-range values wrap as trunc_int does.
std::int32_t floor_int(double x);
// Decimal rounding of the exact binary value of x; a negative count of places counts as 0.
double round_places(double x, std::int32_t places);
bool near_zero(double x);
// (degrees * 3.1415926535) / 180, the product rounded to a double before the division.
double degrees_to_radians(double degrees);
std::string concat_texts(std::initializer_list<std::string_view> texts);
