#pragma once

#include <set>
#include <utility>

// The pure-green pixels the skin must hold, as (x, y) from the top-left: 4, 2, 1 and 1 on the
// outermost four rows of each corner, counted from the corner.
std::set<std::pair<int, int>> expected_key_pixels();

// The pixels of a width × height picture whose centres lie outside corners rounded with
// `radius`: a circle touching both sides at each corner.
std::set<std::pair<int, int>> round_corner_pixels(int width, int height, double radius);
