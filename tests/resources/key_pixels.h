#pragma once

#include <set>
#include <utility>

// The pure-green pixels the skin must hold, as (x, y) from the top-left: 4, 2, 1 and 1 on the
// outermost four rows of each corner, counted from the corner.
std::set<std::pair<int, int>> expected_key_pixels();
