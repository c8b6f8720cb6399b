#pragma once

#include <QRegion>
#include <QWindow>

// Cuts the window to `region`, given in the window system's own pixels. Qt takes a shape in its
// scaled pixels and cuts it in steps of whole scaled pixels; this one is cut pixel for pixel.
// False where the window system cannot shape windows (the offscreen platform, Wayland).
bool set_native_shape(QWindow& window, const QRegion& region);
