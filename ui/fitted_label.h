#pragma once

#include <QLabel>

// A static text whose font may be taller than its box. Where the box would cut off part of the
// glyphs, they are drawn whole instead: in the largest pixel size whose ink fits, centred.
class FittedLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
