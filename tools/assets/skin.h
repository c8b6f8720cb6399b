#pragma once

#include "pixel_scale.h"
#include "raster.h"

// The main window's skin at a display scale: frame, title strip with the small program icon,
// white body, and the key-coloured corners that the window's shape cuts away. At 100 % the
// corners are a pixel table; at other scales they follow the circle that table was made from.
Image draw_skin(PixelScale scale);

// The colour of the title strip on device row y at a display scale, right across the window.
Rgba title_strip_colour(PixelScale scale, int y);
