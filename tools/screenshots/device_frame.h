#pragma once

#include <QRect>
#include <optional>

class QWidget;

// Where the window lies on the screen with its frame, in the window system's own pixels, where
// the window system can tell: Qt's frame geometry is in scaled pixels, and a window manager's frame
// that is not scaled with the display need not divide evenly into them.
std::optional<QRect> device_frame(const QWidget& window);
