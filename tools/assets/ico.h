#pragma once

#include "bytes.h"
#include "raster.h"

#include <vector>

// An icon file holding one 32-bit BGRA DIB entry per image (straight alpha, with the 1-bit mask
// that older readers use), in the order given. Images must be square, 1 to 256 pixels.
Bytes encode_ico(const std::vector<Image>& images);
