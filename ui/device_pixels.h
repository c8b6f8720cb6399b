#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

// Paints `picture` one pixel to a device pixel, its top-left corner on the device pixel edge
// nearest to the painter's origin: where Qt puts the widget, also at fractional scales. Only the
// pixels of `shown` are painted, when it is given (in the picture's pixels).
void paint_device_pixels(QPainter& painter, const QImage& picture, const QRegion& shown = {});

// Device pixels to a pixel for what the painter paints.
qreal painted_ratio(const QPainter& painter);
