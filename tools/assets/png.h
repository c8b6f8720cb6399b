#pragma once

#include "bytes.h"
#include "raster.h"

// 8-bit RGBA PNG, each row filtered the way that compresses it best.
Bytes encode_png(const Image& image);
