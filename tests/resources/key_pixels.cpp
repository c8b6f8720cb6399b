/*
 * Computes the cut-away corner pixels in two ways, from the CORNER_CUT table and from a circle,
 * working out one corner and mirroring it to the other three.
 */
#include "key_pixels.h"

#include "resources/skin_layout.h"

#include <iterator>

std::set<std::pair<int, int>> expected_key_pixels() {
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

std::set<std::pair<int, int>> round_corner_pixels(int width, int height, double radius) {
    std::set<std::pair<int, int>> pixels;
    for (int dy = 0; dy < radius; ++dy) {
        for (int dx = 0; dx < radius; ++dx) {
            // Distances from the circle's centre to the pixel's centre. With radius 2, pixel (0,
            // 0) gives 1.5² + 1.5² = 4.5 > 4 and is cut, while (1, 0) gives 2.5 and stays.
            const double x = radius - (dx + 0.5);
            const double y = radius - (dy + 0.5);
            // With a fractional radius the last centre can lie past the circle's centre, outside
            // the corner square.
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
