#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button drawn entirely from three pictures: normal, hot (mouse over it) and pressed.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QPixmap& normal, const QPixmap& hot, const QPixmap& pressed,
                  QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QPixmap normal_, hot_, pressed_;
};
