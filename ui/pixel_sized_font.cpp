#include "ui/pixel_sized_font.h"

#include <QFontInfo>

QFont pixel_sized_font(const QWidget& widget) {
    QFont font = widget.font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(widget.fontInfo().pixelSize());
    return font;
}
