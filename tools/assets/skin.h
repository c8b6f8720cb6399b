#pragma once

#include "raster.h"

// The main window's skin: frame, title strip with the small program icon, white body, and the
// key-coloured corners that the window's shape cuts away.
Image draw_skin();
