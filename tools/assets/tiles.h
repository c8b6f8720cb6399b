#pragma once

#include "raster.h"

enum class TileGlyph { minimise, close };
enum class TileState { normal, hot, pressed };

// A picture-button tile of the title strip; its corner pixels repeat the strip beneath it.
Image draw_tile(TileGlyph glyph, TileState state);
