#pragma once

#include "raster.h"

enum class TileGlyph { Minimise, Close };
enum class TileState { Normal, Hot, Pressed };

// A picture-button tile of the title strip; its corner pixels repeat the strip beneath it.
Image draw_tile(TileGlyph glyph, TileState state);
