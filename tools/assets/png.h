#pragma once

#include "bytes.h"
#include "raster.h"

// 8-bit PNG, RGBA or, when every pixel is opaque, RGB; each row filtered the way that compresses
// it best.
Bytes encode_png(const Image& image);
