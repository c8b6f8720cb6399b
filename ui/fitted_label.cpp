#include "ui/fitted_label.h"

#include "ui/pixel_sized_font.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

bool fits(const QRectF& ink, const QRectF& box) {
    return ink.width() <= box.width() && ink.height() <= box.height();
}

} // namespace

void FittedLabel::paintEvent(QPaintEvent* event) {
    const QRectF box = contentsRect();
    QFont shrunk = pixel_sized_font(*this);
    QRectF ink = QFontMetricsF(shrunk).tightBoundingRect(text());
    if (ink.isEmpty() || fits(ink, box))
        return QLabel::paintEvent(event);
    // A smaller pixel size rather than a scaled painter: the glyphs stay hinted and crisp.
    while (shrunk.pixelSize() > 1 && !fits(ink, box)) {
        shrunk.setPixelSize(shrunk.pixelSize() - 1);
        ink = QFontMetricsF(shrunk).tightBoundingRect(text());
    }
    QPainter painter(this);
    painter.setFont(shrunk);
    painter.setPen(palette().color(foregroundRole()));
    // The ink rectangle is measured from the baseline origin.
    painter.drawText(box.center() - ink.center(), text());
}
