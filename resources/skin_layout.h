#pragma once

// The main window's skin at 100 %, in pixels: the picture the asset generator draws, and the
// places on it where the main window lays its title and picture buttons.

inline constexpr int SKIN_WIDTH = 292;
inline constexpr int SKIN_HEIGHT = 268;
inline constexpr int TITLE_STRIP_HEIGHT = 25;
inline constexpr int BORDER_WIDTH = 3;

inline constexpr int TITLE_TEXT_LEFT = 27;
inline constexpr int TITLE_TEXT_TOP = 8;
inline constexpr int TITLE_TEXT_WIDTH = 140;
inline constexpr int TITLE_TEXT_HEIGHT = 12;

// The picture buttons' tiles lie on the title strip.
inline constexpr int TILE_WIDTH = 28;
inline constexpr int TILE_HEIGHT = 15;
inline constexpr int MINIMISE_TILE_LEFT = 226;
inline constexpr int CLOSE_TILE_LEFT = 255;
inline constexpr int TILES_TOP = 7;

inline constexpr int SKIN_ICON_SIZE = 16;
inline constexpr int SKIN_ICON_LEFT = 6;
inline constexpr int SKIN_ICON_TOP = 5;

// The window's shape keeps every pixel but this colour.
struct SkinColour {
    unsigned char red, green, blue;
};
inline constexpr SkinColour KEY_COLOUR{0, 255, 0};

// Key-coloured pixels on the outermost rows of each corner, counted from the corner: those whose
// centres lie outside a circle of CORNER_RADIUS that touches both sides, which at other scales
// rounds the corners alike.
inline constexpr int CORNER_CUT[] = {4, 2, 1, 1};
inline constexpr int CORNER_RADIUS = 6;
