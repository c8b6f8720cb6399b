#pragma once

#include <QFont>
#include <QWidget>

// The widget's font with a pixel size, so that it can be shrunk a pixel at a time: a font given in
// points, such as the system's own on Windows, at the pixel size it resolves to on the widget.
QFont pixel_sized_font(const QWidget& widget);
