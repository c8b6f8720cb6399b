#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class Operator { Add, Subtract, Multiply, Divide };

// Operator items of both arithmetic windows, in the order they are offered (UTF-8).
inline constexpr std::string_view PLUS_TEXT = "＋";
inline constexpr std::string_view MINUS_TEXT = "－";
inline constexpr std::string_view TIMES_TEXT = "×";
inline constexpr std::string_view DIVIDE_TEXT = "÷";
inline constexpr std::array<std::string_view, 4> OPERATOR_TEXTS = {PLUS_TEXT, MINUS_TEXT,
                                                                   TIMES_TEXT, DIVIDE_TEXT};

// The operator whose text equals `text` byte for byte; nothing for any other text, so a window
// whose combo box holds no operator computes nothing.
constexpr std::optional<Operator> operator_from_text(std::string_view text) {
    if (text == PLUS_TEXT) {
        return Operator::Add;
    }
    if (text == MINUS_TEXT) {
        return Operator::Subtract;
    }
    if (text == TIMES_TEXT) {
        return Operator::Multiply;
    }
    if (text == DIVIDE_TEXT) {
        return Operator::Divide;
    }
    return std::nullopt;
}
