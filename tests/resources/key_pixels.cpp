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
