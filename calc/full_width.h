#pragma once

// Chinese input methods type digits, the point and the signs in their full-width forms
// (U+FF0B..U+FF19 hold them among others), which lie 0xFEE0 above their ASCII forms. Numbers
// are read with them as their ASCII forms; every other character stays as it is.
constexpr char32_t ascii_form(char32_t c) {
    constexpr char32_t full_width_offset = 0xFEE0;
    switch (c) {
    case U'＋':
    case U'－':
    case U'．':
    case U'０':
    case U'１':
    case U'２':
    case U'３':
    case U'４':
    case U'５':
    case U'６':
    case U'７':
    case U'８':
    case U'９':
        return c - full_width_offset;
    default:
        return c;
    }
}
