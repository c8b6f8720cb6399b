#pragma once

#include <QFont>
#include <QLabel>
#include <QSizeF>
#include <QString>
#include <vector>

// Lines of a wrapped caption set at the height of their ink, one pitch apart.
struct CaptionLayout {
    QFont font;
    std::vector<QString> lines;
    qreal ink_top = 0; // of the highest ink, from the baseline (negative: above it)
    qreal pitch = 0;
};

// The text wrapped to the box's width in the largest pixel size, from the font's own down, at
// which all its lines fit the box's height.
CaptionLayout fit_caption(const QString& text, QFont font, QSizeF box);

// A word-wrapped caption in a box laid out for lines exactly as tall as the font's pixel size.
// Where the font's own line spacing would push lines out of the box, the lines are set as
// fit_caption sets them, so that every line shows whole.
class WrappedCaption : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
