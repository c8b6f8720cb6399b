#pragma once

#include "raster.h"

// The program icon: a sheet of ruled paper with a pencil laid across it, on a transparent
// ground, drawn for a square of `size` pixels (16 to 256).
Image draw_icon(int size);
