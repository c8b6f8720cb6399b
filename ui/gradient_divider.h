#pragma once

#include <QWidget>

// A thin vertical line fading white - grey - white from top to bottom.
class GradientDivider : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
