#include "ui/picture_button.h"

#include "ui/device_pixels.h"

#include <QPainter>
#include <utility>

PictureButton::PictureButton(ScaledPicture normal, ScaledPicture hot, ScaledPicture pressed,
                             QWidget* parent)
    : QAbstractButton(parent), normal_(std::move(normal)), hot_(std::move(hot)),
      pressed_(std::move(pressed)) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ScaledPicture& picture = isDown() ? pressed_ : underMouse() ? hot_ : normal_;
    paint_device_pixels(painter, picture.at(painted_ratio(painter)));
}

void PictureButton::enterEvent(QEnterEvent* event) {
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    update();
    QAbstractButton::leaveEvent(event);
}
