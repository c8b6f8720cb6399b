#pragma once

#include "pixel_scale.h"
#include "raster.h"

enum class TileGlyph { Minimise, Close };
enum class TileState { Normal, Hot, Pressed };

// A picture-button tile of the title strip at a display scale, covering the device pixels of its
// button; its corner pixels repeat the strip beneath it.
Image draw_tile(TileGlyph glyph, TileState state, PixelScale scale);
