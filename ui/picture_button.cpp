#include "ui/picture_button.h"

#include <QPainter>

PictureButton::PictureButton(const QPixmap& normal, const QPixmap& hot, const QPixmap& pressed,
                             QWidget* parent)
    : QAbstractButton(parent), normal_(normal), hot_(hot), pressed_(pressed) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& picture = isDown() ? pressed_ : underMouse() ? hot_ : normal_;
    painter.drawPixmap(0, 0, picture);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}
