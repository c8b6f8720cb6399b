#include "skin.h"

#include "icon.h"
#include "resources/skin_layout.h"

#include <iterator>
#include <stdexcept>

namespace {

constexpr Rgba FRAME_EDGE{78, 122, 178, 255};
constexpr Rgba STRIP_TOP{240, 247, 255, 255};
constexpr Rgba STRIP_BOTTOM{166, 201, 241, 255};
constexpr Rgba STRIP_HIGHLIGHT{250, 253, 255, 255};
constexpr Rgba STRIP_SEPARATOR{120, 162, 214, 255};
constexpr Rgba BORDER[] = {FRAME_EDGE, {190, 216, 247, 255}, STRIP_SEPARATOR};
constexpr Rgba BODY{255, 255, 255, 255};
constexpr Rgba KEY{KEY_COLOUR.red, KEY_COLOUR.green, KEY_COLOUR.blue, 255};

// Each corner, counted from the corner: KEY cells are cut away, the others take the frame edge
// colour in quarters, which draws a rounded, slightly smoothed outline along the cut.
constexpr int K = -1;
constexpr int CORNER_SIZE = 6;
constexpr int CORNER[CORNER_SIZE][CORNER_SIZE] = {
    {K, K, K, K, 4, 4}, {K, K, 4, 4, 1, 0}, {K, 4, 2, 0, 0, 0},
    {K, 4, 0, 0, 0, 0}, {4, 1, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0},
};

// The table's key cells are the cut the window's shape is specified with.
constexpr bool table_cuts_the_corner() {
    for (int row = 0; row < CORNER_SIZE; ++row) {
        const int cut = row < static_cast<int>(std::size(CORNER_CUT)) ? CORNER_CUT[row] : 0;
        for (int column = 0; column < CORNER_SIZE; ++column) {
            if ((CORNER[row][column] == K) != (column < cut)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(table_cuts_the_corner());

int from_side(int x) {
    return x < SKIN_WIDTH - 1 - x ? x : SKIN_WIDTH - 1 - x;
}
int from_end(int y) {
    return y < SKIN_HEIGHT - 1 - y ? y : SKIN_HEIGHT - 1 - y;
}

int corner_cell(int x, int y) {
    const int dx = from_side(x);
    const int dy = from_end(y);
    return dx < CORNER_SIZE && dy < CORNER_SIZE ? CORNER[dy][dx] : 0;
}

Rgba frame_colour(int x, int y) {
    const int side = from_side(x);
    if (y < TITLE_STRIP_HEIGHT) {
        return side == 0 ? FRAME_EDGE : title_strip_colour(y);
    }
    const int bottom = SKIN_HEIGHT - 1 - y;
    const int distance = side < bottom ? side : bottom;
    return distance < BORDER_WIDTH ? BORDER[distance] : BODY;
}

void check_key_pixels(const Image& skin) {
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            if ((skin.at(x, y) == KEY) != (corner_cell(x, y) == K)) {
                throw std::logic_error("key colour drawn outside the corners");
            }
        }
    }
}

} // namespace

Rgba title_strip_colour(int y) {
    if (y <= 0) {
        return FRAME_EDGE;
    }
    if (y == 1) {
        return STRIP_HIGHLIGHT;
    }
    if (y >= TITLE_STRIP_HEIGHT - 1) {
        return STRIP_SEPARATOR;
    }
    return mix(STRIP_TOP, STRIP_BOTTOM, y - 2, TITLE_STRIP_HEIGHT - 4);
}

Image draw_skin() {
    Image skin(SKIN_WIDTH, SKIN_HEIGHT, BODY);
    for (int y = 0; y < SKIN_HEIGHT; ++y) {
        for (int x = 0; x < SKIN_WIDTH; ++x) {
            const int cell = corner_cell(x, y);
            skin.at(x, y) = cell == K ? KEY : mix(frame_colour(x, y), FRAME_EDGE, cell, 4);
        }
    }
    composite(skin, draw_icon(SKIN_ICON_SIZE), SKIN_ICON_LEFT, SKIN_ICON_TOP);
    check_key_pixels(skin);
    return skin;
}
