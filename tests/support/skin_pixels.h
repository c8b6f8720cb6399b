#pragma once

#include "resources/skin_layout.h"

#include <QColor>
#include <QRect>

#include <iterator>
#include <set>
#include <utility>

// The skin's key colour as Qt reads a pixel.
inline constexpr QRgb KEY = qRgb(KEY_COLOUR.red, KEY_COLOUR.green, KEY_COLOUR.blue);

// Where Qt puts a design position at a display scale: the nearest device pixel edge.
inline int device(int design, int percent) {
    return qRound(design * percent / 100.0);
}

inline QRect device_rect(const QRect& design, int percent) {
    const QPoint top_left(device(design.left(), percent), device(design.top(), percent));
    const QPoint end(device(design.left() + design.width(), percent),
                     device(design.top() + design.height(), percent));
    return QRect(top_left, end - QPoint(1, 1));
}

// The pixels of a width × height picture whose centres lie outside corners rounded with
// `radius`: a circle touching both sides at each corner.
inline std::set<std::pair<int, int>> round_corner_pixels(int width, int height, double radius) {
    std::set<std::pair<int, int>> pixels;
    for (int dy = 0; dy < radius; ++dy) {
        for (int dx = 0; dx < radius; ++dx) {
            const double x = radius - (dx + 0.5);
            const double y = radius - (dy + 0.5);
            if (x > 0 && y > 0 && x * x + y * y > radius * radius) {
                pixels.insert({dx, dy});
                pixels.insert({width - 1 - dx, dy});
                pixels.insert({dx, height - 1 - dy});
                pixels.insert({width - 1 - dx, height - 1 - dy});
            }
        }
    }
    return pixels;
}

// The key-coloured pixels the skin must hold, as (x, y) from the top-left: 4, 2, 1 and 1 on the
// outermost four rows of each corner, counted from the corner.
inline std::set<std::pair<int, int>> expected_key_pixels() {
    constexpr int right = SKIN_WIDTH - 1;
    constexpr int bottom = SKIN_HEIGHT - 1;
    std::set<std::pair<int, int>> pixels;
    for (int row = 0; row < static_cast<int>(std::size(CORNER_CUT)); ++row) {
        for (int k = 0; k < CORNER_CUT[row]; ++k) {
            pixels.insert({k, row});
            pixels.insert({right - k, row});
            pixels.insert({k, bottom - row});
            pixels.insert({right - k, bottom - row});
        }
    }
    return pixels;
}
