#pragma once

#include "ui/scaled_picture.h"

#include <QAbstractButton>

// A button drawn entirely from three pictures: normal, hot (mouse over it) and pressed, each in
// the device pixels of the screen it is on.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(ScaledPicture normal, ScaledPicture hot, ScaledPicture pressed, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    ScaledPicture normal_, hot_, pressed_;
};
