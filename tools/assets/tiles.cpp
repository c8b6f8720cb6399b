#include "tiles.h"

#include "painter.h"
#include "resources/skin_layout.h"
#include "shapes.h"
#include "skin.h"

namespace {

struct TileLook {
    Rgba edge;
    Rgba upper_from, upper_to; // rows above `split`
    int split;
    Rgba lower_from, lower_to;
    Rgba glyph;
    Rgba glyph_edge;
};

constexpr Rgba WHITE{255, 255, 255, 255};

TileLook look(TileGlyph glyph, TileState state) {
    if (glyph == TileGlyph::Minimise) {
        switch (state) {
        case TileState::Normal:
            return {{60, 86, 126, 255},
                    {232, 240, 250, 255},
                    {206, 222, 242, 255},
                    7,
                    {180, 203, 232, 255},
                    {150, 180, 220, 255},
                    WHITE,
                    {60, 86, 126, 255}};
        case TileState::Hot:
            return {{72, 112, 164, 255},
                    {253, 254, 255, 255},
                    {242, 247, 254, 255},
                    8,
                    {204, 225, 250, 255},
                    {172, 206, 246, 255},
                    WHITE,
                    {72, 112, 164, 255}};
        case TileState::Pressed:
            return {{46, 60, 84, 255},    {140, 156, 178, 255},
                    {124, 140, 164, 255}, 7,
                    {112, 128, 152, 255}, {94, 110, 136, 255},
                    {190, 190, 190, 255}, {58, 70, 94, 255}};
        }
    }
    switch (state) {
    case TileState::Normal:
        return {{108, 26, 20, 255},
                {246, 150, 130, 255},
                {230, 104, 84, 255},
                7,
                {206, 56, 40, 255},
                {176, 34, 22, 255},
                WHITE,
                {108, 26, 20, 255}};
    case TileState::Hot:
        return {{164, 64, 54, 255},
                {255, 242, 240, 255},
                {253, 228, 224, 255},
                8,
                {250, 176, 156, 255},
                {240, 144, 122, 255},
                WHITE,
                {164, 56, 46, 255}};
    case TileState::Pressed:
        break;
    }
    return {{70, 22, 16, 255},  {146, 60, 48, 255}, {130, 50, 40, 255},   7,
            {116, 42, 32, 255}, {96, 32, 24, 255},  {180, 180, 180, 255}, {70, 22, 16, 255}};
}

Rgba face_colour(const TileLook& tile, int y) {
    const int last = TILE_HEIGHT - 2;
    if (y < tile.split) {
        return mix(tile.upper_from, tile.upper_to, y - 1, tile.split - 2);
    }
    return mix(tile.lower_from, tile.lower_to, y - tile.split, last - tile.split);
}

void draw_face(Image& tile, const TileLook& colours) {
    const int right = TILE_WIDTH - 1;
    const int bottom = TILE_HEIGHT - 1;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            const bool on_left_or_right = x == 0 || x == right;
            const bool on_top_or_bottom = y == 0 || y == bottom;
            if (on_left_or_right && on_top_or_bottom) {
                // Rounded off: the strip the tile sits on shows through.
                tile.at(x, y) = title_strip_colour(TILES_TOP + y);
            } else if (on_left_or_right || on_top_or_bottom) {
                tile.at(x, y) = colours.edge;
            } else {
                tile.at(x, y) = face_colour(colours, y);
            }
        }
    }
    // Soften the inside of each rounded corner.
    for (const int x : {1, right - 1}) {
        for (const int y : {1, bottom - 1}) {
            tile.at(x, y) = mix(tile.at(x, y), colours.edge, 1, 2);
        }
    }
}

void draw_bar(Image& tile, const TileLook& colours) {
    constexpr int left = 9;
    constexpr int top = 9;
    constexpr int width = 10;
    constexpr int height = 2;
    fill(tile, whole(tile),
         RoundedRect{Rect{px(left - 1), px(top - 1), px(left + width + 1), px(top + height + 1)},
                     SUB},
         colours.glyph_edge);
    fill(tile, whole(tile), Rect{px(left), px(top), px(left + width), px(top + height)},
         colours.glyph);
}

void draw_cross(Image& tile, const TileLook& colours) {
    // Centre of the tile, in the turned axes.
    const UV centre = to_uv(Point{px(TILE_WIDTH) / 2, px(TILE_HEIGHT) / 2});
    const auto cross = [&](int half_length, int half_width) {
        return unite(Turned<Rect>{{centre.u - half_length, centre.v - half_width,
                                   centre.u + half_length, centre.v + half_width}},
                     Turned<Rect>{{centre.u - half_width, centre.v - half_length,
                                   centre.u + half_width, centre.v + half_length}});
    };
    // Lengths along u and v are √2 times screen lengths: arms reach 3.5 px from the centre.
    constexpr int half_length = 118;
    constexpr int half_width = 20;
    constexpr int edge = 14;
    fill(tile, whole(tile), cross(half_length + edge, half_width + edge), colours.glyph_edge);
    fill(tile, whole(tile), cross(half_length, half_width), colours.glyph);
}

} // namespace

Image draw_tile(TileGlyph glyph, TileState state) {
    const TileLook colours = look(glyph, state);
    Image tile(TILE_WIDTH, TILE_HEIGHT, colours.edge);
    draw_face(tile, colours);
    if (glyph == TileGlyph::Minimise) {
        draw_bar(tile, colours);
    } else {
        draw_cross(tile, colours);
    }
    return tile;
}
