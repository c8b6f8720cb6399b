#include "key_pixels.h"

std::set<std::pair<int, int>> expected_key_pixels() {
    constexpr int right = 291;
    constexpr int bottom = 267;
    constexpr int cut[] = {4, 2, 1, 1};
    std::set<std::pair<int, int>> pixels;
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < cut[row]; ++k) {
            pixels.insert({k, row});
            pixels.insert({right - k, row});
            pixels.insert({k, bottom - row});
            pixels.insert({right - k, bottom - row});
        }
    }
    return pixels;
}
