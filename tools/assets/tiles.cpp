/*
 * Draws one title strip button as an image in device pixels. draw_tile picks the colours for the
 * glyph and state, works out the tile's size at the scale, paints the face and then lays the glyph
 * over it. The face has two paths: pixel by pixel at 100 %, and anti-aliased rounded rectangles
 * over the strip colour at other scales. Glyphs take one path at every scale, filling a larger
 * shape in the edge colour and then the glyph on top. Later fills cover or blend with what is
 * already there, so the order of the steps matters.
 */
#include "tiles.h"

#include "painter.h"
#include "resources/skin_layout.h"
#include "shapes.h"
#include "skin.h"

#include <algorithm>

namespace {

struct TileLook {
    Rgba edge;
    Rgba upper_from, upper_to; // rows above `split`
    // In design pixels, counted from the tile's top with the outline included; this row is the
    // first to take the lower gradient.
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
    // Any glyph but Minimise ends up here. Pressed leaves the switch for the return at the end, so
    // the function returns a value on every path.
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

// Where Qt puts the picture button at a scale, in device pixels of the window.
struct TileBox {
    int left, top, width, height;
    int line; // one design pixel of outline
};

TileBox tile_box(TileGlyph glyph, PixelScale scale) {
    const int design_left = glyph == TileGlyph::Minimise ? MINIMISE_TILE_LEFT : CLOSE_TILE_LEFT;
    const int left = scale.pixels(design_left);
    const int top = scale.pixels(TILES_TOP);
    // The size is the difference of two scaled edges, not a scaled length, so that the tile ends
    // on the pixel edge where its design end lands. From 7 to 22 at 150 % the edges fall on 11 and
    // 33, which gives 22 pixels; scaling the length 15 by itself would give 23.
    return {left, top, scale.pixels(design_left + TILE_WIDTH) - left,
            scale.pixels(TILES_TOP + TILE_HEIGHT) - top, scale.line(1)};
}

Rgba face_colour(const TileLook& tile, PixelScale scale, const TileBox& box, int y) {
    const int split = scale.pixels(tile.split);
    const int last = box.height - 1 - box.line;
    if (y < split) {
        return mix(tile.upper_from, tile.upper_to, y - box.line, split - 1 - box.line);
    }
    return mix(tile.lower_from, tile.lower_to, y - split, last - split);
}

// The 100 % face, pixel by pixel.
void draw_design_face(Image& tile, const TileLook& colours, const TileBox& box) {
    const PixelScale design(100);
    const int right = box.width - 1;
    const int bottom = box.height - 1;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            const bool on_left_or_right = x == 0 || x == right;
            const bool on_top_or_bottom = y == 0 || y == bottom;
            if (on_left_or_right && on_top_or_bottom) {
                // Rounded off: the strip the tile sits on shows through.
                tile.at(x, y) = title_strip_colour(design, box.top + y);
            } else if (on_left_or_right || on_top_or_bottom) {
                tile.at(x, y) = colours.edge;
            } else {
                tile.at(x, y) = face_colour(colours, design, box, y);
            }
        }
    }
    // Soften the inside of each rounded corner.
    for (const int x : {1, right - 1}) {
        for (const int y : {1, bottom - 1}) {
            // Reads back the face colour painted by the loop above, so it has to run after it, and
            // moves it halfway to the edge colour.
            tile.at(x, y) = mix(tile.at(x, y), colours.edge, 1, 2);
        }
    }
}

// The rounding of the 100 % corners, as a radius in sub-pixel units.
constexpr int FACE_RADIUS = 24;

// At other scales the outline and the face are rounded rectangles over the strip.
void draw_round_face(Image& tile, const TileLook& colours, PixelScale scale, const TileBox& box) {
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // The strip goes down first because fill blends partly covered corner pixels with what
            // is beneath; without it they would blend with the edge colour the image was created
            // in. box.top turns a tile row into a window row.
            tile.at(x, y) = title_strip_colour(scale, box.top + y);
        }
    }
    const int radius = scale.sub(FACE_RADIUS);
    const int inset = px(box.line);
    fill(tile, whole(tile), RoundedRect{Rect{0, 0, px(box.width), px(box.height)}, radius},
         colours.edge);
    // Covers all but a ring of box.line pixels, which remains as the outline. Taking the inset off
    // the radius keeps both arcs around the same centre: at 175 % the radius is 42 units and the
    // inset 32, leaving 10.
    fill(tile, whole(tile),
         RoundedRect{Rect{inset, inset, px(box.width) - inset, px(box.height) - inset},
                     std::max(radius - inset, SUB / 2)},
         [&](int, int y) { return face_colour(colours, scale, box, y); });
}

void draw_bar(Image& tile, const TileLook& colours, PixelScale scale, const TileBox& box) {
    const int width = scale.pixels(10);
    const int height = scale.pixels(2);
    // When the spare width is odd, the extra pixel falls on the right: 42 - 15 = 27 leaves 13 on
    // the left and 14 on the right.
    const int left = (box.width - width) / 2;
    const int top = scale.pixels(9);
    const int edge = box.line;
    // The backing is larger by `edge` on each side, so the bar drawn next leaves it showing as an
    // outline.
    fill(tile, whole(tile),
         RoundedRect{Rect{px(left - edge), px(top - edge), px(left + width + edge),
                          px(top + height + edge)},
                     px(edge)},
         colours.glyph_edge);
    fill(tile, whole(tile), Rect{px(left), px(top), px(left + width), px(top + height)},
         colours.glyph);
}

void draw_cross(Image& tile, const TileLook& colours, PixelScale scale, const TileBox& box) {
    // Centre of the tile, in the turned axes.
    const UV centre = to_uv(Point{px(box.width) / 2, px(box.height) / 2});
    // One arm is long in u and the other long in v, which on screen makes the two diagonals. They
    // are joined into one shape so that the whole outline can be filled before the glyph;
    // outlining arm by arm would draw the second arm's edge across the first.
    const auto cross = [&](int half_length, int half_width) {
        return unite(Turned<Rect>{{centre.u - half_length, centre.v - half_width,
                                   centre.u + half_length, centre.v + half_width}},
                     Turned<Rect>{{centre.u - half_width, centre.v - half_length,
                                   centre.u + half_width, centre.v + half_length}});
    };
    // Lengths along u and v are √2 times screen lengths: arms reach 3.5 px from the centre.
    const int half_length = scale.sub(118);
    // Divided by √2 this is about 14 sub-pixel units on screen, so at 100 % an arm is roughly 1.8
    // px wide; the edge adds about 0.6 px on each side.
    const int half_width = scale.sub(20);
    const int edge = scale.sub(14);
    fill(tile, whole(tile), cross(half_length + edge, half_width + edge), colours.glyph_edge);
    fill(tile, whole(tile), cross(half_length, half_width), colours.glyph);
}

} // namespace

Image draw_tile(TileGlyph glyph, TileState state, PixelScale scale) {
    const TileLook colours = look(glyph, state);
    const TileBox box = tile_box(glyph, scale);
    // The fill colour is provisional: both ways of drawing the face set every pixel again.
    Image tile(box.width, box.height, colours.edge);
    if (scale.is_design()) {
        draw_design_face(tile, colours, box);
    } else {
        draw_round_face(tile, colours, scale, box);
    }
    if (glyph == TileGlyph::Minimise) {
        draw_bar(tile, colours, scale, box);
    } else {
        draw_cross(tile, colours, scale, box);
    }
    return tile;
}
