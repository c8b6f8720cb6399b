#pragma once

#include "raster.h"

// The main window's skin: frame, title strip with the small program icon, white body, and the
// key-coloured corners that the window's shape cuts away.
Image draw_skin();

// The colour of the title strip on row y, right across the window.
Rgba title_strip_colour(int y);
