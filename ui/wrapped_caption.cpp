#include "ui/wrapped_caption.h"

#include "ui/pixel_sized_font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace {

std::vector<QString> wrapped_lines(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    std::vector<QString> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.push_back(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

CaptionLayout layout_at(const QString& text, const QFont& font, qreal width) {
    CaptionLayout layout{.font = font, .lines = wrapped_lines(text, font, width)};
    // Ink rectangles are measured from the baseline.
    const QFontMetricsF metrics(font);
    qreal ink_bottom = 0;
    for (const QString& line : layout.lines) {
        const QRectF ink = metrics.tightBoundingRect(line);
        layout.ink_top = std::min(layout.ink_top, ink.top());
        ink_bottom = std::max(ink_bottom, ink.bottom());
    }
    layout.pitch = ink_bottom - layout.ink_top;
    return layout;
}

bool fits(const CaptionLayout& layout, qreal height) {
    return layout.pitch * static_cast<qreal>(layout.lines.size()) <= height;
}

} // namespace

CaptionLayout fit_caption(const QString& text, QFont font, QSizeF box) {
    CaptionLayout layout = layout_at(text, font, box.width());
    while (font.pixelSize() > 1 && !fits(layout, box.height())) {
        font.setPixelSize(font.pixelSize() - 1);
        layout = layout_at(text, font, box.width());
    }
    return layout;
}

void WrappedCaption::paintEvent(QPaintEvent* event) {
    if (!wordWrap() || text().isEmpty() || heightForWidth(width()) <= height())
        return QLabel::paintEvent(event);

    const QRectF box = contentsRect();
    const CaptionLayout layout = fit_caption(text(), pixel_sized_font(*this), box.size());
    const qreal block = layout.pitch * static_cast<qreal>(layout.lines.size());
    qreal baseline = box.top() - layout.ink_top;
    if (alignment() & Qt::AlignVCenter)
        baseline += (box.height() - block) / 2;
    else if (alignment() & Qt::AlignBottom)
        baseline += box.height() - block;

    const QFontMetricsF metrics(layout.font);
    QPainter painter(this);
    painter.setFont(layout.font);
    painter.setPen(palette().color(foregroundRole()));
    for (const QString& line : layout.lines) {
        const qreal spare = box.width() - metrics.horizontalAdvance(line);
        qreal x = box.left();
        if (alignment() & Qt::AlignHCenter)
            x += spare / 2;
        else if (alignment() & Qt::AlignRight)
            x += spare;
        painter.drawText(QPointF(x, baseline), line);
        baseline += layout.pitch;
    }
}
