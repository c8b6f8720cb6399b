#include "ui/gradient_divider.h"

#include <QLinearGradient>
#include <QPainter>

void GradientDivider::paintEvent(QPaintEvent*) {
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(255, 255, 255));
    gradient.setColorAt(0.5, QColor(128, 128, 128));
    gradient.setColorAt(1.0, QColor(255, 255, 255));
    QPainter(this).fillRect(rect(), gradient);
}
