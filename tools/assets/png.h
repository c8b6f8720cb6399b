#pragma once

#include "bytes.h"
#include "raster.h"

// 8-bit RGBA PNG. The image data is kept in stored (uncompressed) deflate blocks: the bytes then
// depend on nothing but the pixels, whatever zlib a machine has.
Bytes encode_png(const Image& image);
