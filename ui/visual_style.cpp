#include "ui/visual_style.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void apply_visual_style() {
    // Fusion follows the desktop palette and looks the same on every platform plugin,
    // including the offscreen one the tests use.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
