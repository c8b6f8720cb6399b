#include "skin.h"

#include "icon.h"
#include "resources/skin_layout.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace {

constexpr Rgba FRAME_EDGE{78, 122, 178, 255};
constexpr Rgba STRIP_TOP{240, 247, 255, 255};
constexpr Rgba STRIP_BOTTOM{166, 201, 241, 255};
constexpr Rgba STRIP_HIGHLIGHT{250, 253, 255, 255};
constexpr Rgba STRIP_SEPARATOR{120, 162, 214, 255};
constexpr Rgba BORDER[] = {FRAME_EDGE, {190, 216, 247, 255}, STRIP_SEPARATOR};
constexpr int BANDS = static_cast<int>(std::size(BORDER));
constexpr Rgba BODY{255, 255, 255, 255};
constexpr Rgba KEY{KEY_COLOUR.red, KEY_COLOUR.green, KEY_COLOUR.blue, 255};

// At 100 % each corner is this table, counted from the corner: K cells are cut away, the others
// take the frame edge colour in quarters, which draws a rounded, slightly smoothed outline.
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

// The skin's proportions at one scale, in device pixels.
struct Frame {
    explicit Frame(PixelScale s)
        : scale(s), width(s.pixels(SKIN_WIDTH)), height(s.pixels(SKIN_HEIGHT)), line(s.line(1)),
          strip(s.pixels(TITLE_STRIP_HEIGHT)), radius(s.sub(px(CORNER_RADIUS))),
          corner((radius + SUB - 1) / SUB) {}

    PixelScale scale;
    int width, height;
    int line;   // one design pixel of outline
    int strip;  // rows of the title strip
    int radius; // of the corners, in sub-pixel units
    int corner; // side of the square each corner is drawn in
};

int from_side(const Frame& frame, int x) {
    return std::min(x, frame.width - 1 - x);
}
int from_end(const Frame& frame, int y) {
    return std::min(y, frame.height - 1 - y);
}

Rgba strip_colour(const Frame& frame, int y) {
    if (y < frame.line) {
        return FRAME_EDGE;
    }
    if (y < 2 * frame.line) {
        return STRIP_HIGHLIGHT;
    }
    if (y >= frame.strip - frame.line) {
        return STRIP_SEPARATOR;
    }
    return mix(STRIP_TOP, STRIP_BOTTOM, y - 2 * frame.line, frame.strip - 3 * frame.line - 1);
}

// Along the sides and the bottom: `band` lines in from the outline.
Rgba band_colour(int band) {
    return band < BANDS ? BORDER[band] : BODY;
}

Rgba frame_colour(const Frame& frame, int x, int y) {
    const int side = from_side(frame, x);
    if (y < frame.strip) {
        return side < frame.line ? FRAME_EDGE : strip_colour(frame, y);
    }
    return band_colour(std::min(side, frame.height - 1 - y) / frame.line);
}

int table_cell(int dx, int dy) {
    return dx < CORNER_SIZE && dy < CORNER_SIZE ? CORNER[dy][dx] : 0;
}

std::int64_t squared(std::int64_t value) {
    return value * value;
}

// Points in sub-pixel units counted from a corner, both coordinates towards the window's inside.
bool outside_round_corner(const Frame& frame, Point p) {
    return p.x < frame.radius && p.y < frame.radius &&
           squared(frame.radius - p.x) + squared(frame.radius - p.y) > squared(frame.radius);
}

// How many outline lines in from the rounded outline the point lies.
int band_at(const Frame& frame, Point p) {
    const int band_width = frame.line * SUB;
    if (p.x >= frame.radius || p.y >= frame.radius) {
        return std::min(p.x, p.y) / band_width;
    }
    const std::int64_t from_centre = squared(frame.radius - p.x) + squared(frame.radius - p.y);
    // Band k lies between k and k + 1 lines in from the outline.
    int band = 0;
    while (band < BANDS) {
        const int inner = frame.radius - (band + 1) * band_width;
        if (inner <= 0 || from_centre > squared(inner)) {
            break;
        }
        ++band;
    }
    return band;
}

// A pixel of a rounded corner: cut when its centre lies outside the outline, otherwise the
// average of its samples, each taking the colour of the band it falls in.
Rgba round_corner_pixel(const Frame& frame, int y, int dx, int dy) {
    if (outside_round_corner(frame, Point{dx * SUB + SUB / 2, dy * SUB + SUB / 2})) {
        return KEY;
    }
    const bool top = y < frame.strip;
    int r = 0;
    int g = 0;
    int b = 0;
    for (int sy = 0; sy < SAMPLES_PER_AXIS; ++sy) {
        for (int sx = 0; sx < SAMPLES_PER_AXIS; ++sx) {
            const Point p{dx * SUB + 2 * sx + 1, dy * SUB + 2 * sy + 1};
            const int band = outside_round_corner(frame, p) ? 0 : band_at(frame, p);
            const Rgba colour = band == 0 ? FRAME_EDGE
                                : top     ? strip_colour(frame, y)
                                          : band_colour(band);
            r += colour.r;
            g += colour.g;
            b += colour.b;
        }
    }
    constexpr int total = SAMPLES_PER_AXIS * SAMPLES_PER_AXIS;
    const auto mean = [](int sum) { return static_cast<std::uint8_t>((sum + total / 2) / total); };
    return {mean(r), mean(g), mean(b), 255};
}

Rgba skin_pixel(const Frame& frame, int x, int y) {
    const int dx = from_side(frame, x);
    const int dy = from_end(frame, y);
    if (frame.scale.is_design()) {
        const int cell = table_cell(dx, dy);
        return cell == K ? KEY : mix(frame_colour(frame, x, y), FRAME_EDGE, cell, 4);
    }
    if (dx < frame.corner && dy < frame.corner) {
        return round_corner_pixel(frame, y, dx, dy);
    }
    return frame_colour(frame, x, y);
}

bool cut_away(const Frame& frame, int x, int y) {
    const int dx = from_side(frame, x);
    const int dy = from_end(frame, y);
    if (frame.scale.is_design()) {
        return table_cell(dx, dy) == K;
    }
    return outside_round_corner(frame, Point{dx * SUB + SUB / 2, dy * SUB + SUB / 2});
}

void check_key_pixels(const Frame& frame, const Image& skin) {
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            if ((skin.at(x, y) == KEY) != cut_away(frame, x, y)) {
                throw std::logic_error("key colour drawn outside the corners");
            }
        }
    }
}

} // namespace

Rgba title_strip_colour(PixelScale scale, int y) {
    return strip_colour(Frame(scale), y);
}

Image draw_skin(PixelScale scale) {
    const Frame frame(scale);
    Image skin(frame.width, frame.height, BODY);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            skin.at(x, y) = skin_pixel(frame, x, y);
        }
    }
    const int icon_left = scale.pixels(SKIN_ICON_LEFT);
    const int icon_size = scale.pixels(SKIN_ICON_LEFT + SKIN_ICON_SIZE) - icon_left;
    composite(skin, draw_icon(icon_size), icon_left, scale.pixels(SKIN_ICON_TOP));
    check_key_pixels(frame, skin);
    return skin;
}
