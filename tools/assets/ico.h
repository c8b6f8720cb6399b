#pragma once

#include "bytes.h"
#include "raster.h"

#include <vector>

// An icon file holding one entry per image, in the order given: a PNG from PNG_FRAME_SIZE up, a
// 32-bit BGRA DIB below (straight alpha, with the 1-bit mask that older readers use). Images must
// be square, 1 to 256 pixels.
inline constexpr int PNG_FRAME_SIZE = 64;
Bytes encode_ico(const std::vector<Image>& images);
