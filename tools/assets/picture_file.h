#pragma once

#include "bytes.h"
#include "raster.h"

// 72 dots per inch, as pixels per metre: what the bitmap headers have always said.
inline constexpr std::uint32_t PIXELS_PER_METRE = 2835;

// `image` as a file of `format` ("png", "bmp"), written by Qt's image writer: RGB when every
// pixel is opaque, else RGBA; a PNG compressed as tightly as zlib can.
Bytes encode_picture(const Image& image, const char* format);
