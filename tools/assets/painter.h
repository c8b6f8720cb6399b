#pragma once

#include "raster.h"

// Anti-aliased filling by supersampling on an integer grid, so every run draws the same bytes.
// Shapes see sample points in sub-pixel units: SUB units to a pixel, samples at the odd
// sixteenths of each pixel (8 × 8 per pixel).
inline constexpr int SUB = 16;
inline constexpr int SAMPLES_PER_AXIS = 8;

constexpr int px(int pixels) {
    return pixels * SUB;
}

struct Point {
    int x;
    int y;
};

struct PixelBox {
    int left;
    int top;
    int right; // exclusive
    int bottom;
};

// Fills the part of `box` that `inside(Point)` covers with `colour_at(x, y)` (pixel coordinates).
template <class Shape, class ColourAt>
void fill(Image& image, PixelBox box, const Shape& inside, const ColourAt& colour_at) {
    constexpr int total = SAMPLES_PER_AXIS * SAMPLES_PER_AXIS;
    const int left = box.left < 0 ? 0 : box.left;
    const int top = box.top < 0 ? 0 : box.top;
    const int right = box.right > image.width() ? image.width() : box.right;
    const int bottom = box.bottom > image.height() ? image.height() : box.bottom;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int covered = 0;
            for (int sy = 0; sy < SAMPLES_PER_AXIS; ++sy) {
                for (int sx = 0; sx < SAMPLES_PER_AXIS; ++sx) {
                    const Point p{x * SUB + 2 * sx + 1, y * SUB + 2 * sy + 1};
                    covered += inside(p) ? 1 : 0;
                }
            }
            if (covered > 0) {
                image.at(x, y) = over(image.at(x, y), colour_at(x, y), covered, total);
            }
        }
    }
}

template <class Shape> void fill(Image& image, PixelBox box, const Shape& inside, Rgba colour) {
    fill(image, box, inside, [colour](int, int) { return colour; });
}

inline PixelBox whole(const Image& image) {
    return {0, 0, image.width(), image.height()};
}
