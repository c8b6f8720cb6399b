#pragma once

#include <QRegion>
#include <QWindow>

// How the window system lets a window show only its shape and fade in.
enum class WindowEffects {
    Native,      // it cuts and fades windows itself (X11, Windows)
    Translucent, // it composes translucent windows: the window draws both itself (Wayland)
    None,        // nobody sees the windows (the offscreen platform)
};
WindowEffects window_effects();

// Cuts the window to `region`, given in the window system's own pixels. Qt takes a shape in its
// scaled pixels and cuts it in steps of whole scaled pixels; this one is cut pixel for pixel.
// False where the window system cannot shape windows (the offscreen platform, Wayland).
bool set_native_shape(QWindow& window, const QRegion& region);
