#include "ui/device_pixels.h"

#include <QTransform>

void paint_device_pixels(QPainter& painter, const QImage& picture, const QRegion& shown) {
    const QTransform to_device = painter.deviceTransform();
    const QPointF origin = to_device.map(QPointF(0, 0));
    const QTransform snapped = QTransform::fromTranslate(qRound(origin.x()), qRound(origin.y()));
    // The device transform is the world transform followed by the painter's own scaling; this
    // world transform leaves a plain shift to the snapped corner.
    painter.save();
    painter.setWorldTransform(snapped * to_device.inverted() * painter.worldTransform());
    if (!shown.isEmpty())
        painter.setClipRegion(shown, Qt::IntersectClip);
    painter.drawImage(QPointF(0, 0), picture);
    painter.restore();
}

qreal painted_ratio(const QPainter& painter) {
    return painter.deviceTransform().m11();
}
