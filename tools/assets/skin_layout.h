#pragma once

#include "raster.h"

// Geometry of the main window's skin, which the window's controls are placed on.
inline constexpr int SKIN_WIDTH = 292;
inline constexpr int SKIN_HEIGHT = 268;
inline constexpr int TITLE_STRIP_HEIGHT = 25;
inline constexpr int BORDER_WIDTH = 3;

inline constexpr int TILE_WIDTH = 28;
inline constexpr int TILE_HEIGHT = 15;
inline constexpr int MINIMISE_TILE_LEFT = 226;
inline constexpr int CLOSE_TILE_LEFT = 255;
inline constexpr int TILES_TOP = 7;

inline constexpr int SKIN_ICON_SIZE = 16;
inline constexpr int SKIN_ICON_LEFT = 6;
inline constexpr int SKIN_ICON_TOP = 5;

// The window's shape keeps every pixel but this colour.
inline constexpr Rgba KEY_COLOUR{0, 255, 0, 255};

// The colour of the title strip on row y, right across the window.
Rgba title_strip_colour(int y);
