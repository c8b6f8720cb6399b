#pragma once

#include "resources/product_config.h"
#include "resources/skin_layout.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

// The window of the fair floors: the main window's size, the program's title and the ten Chinese
// captions of its buttons, so that it loads a font with Chinese characters as any Chinese program
// must.
inline void build_fair_window(QWidget& window) {
    window.setWindowTitle(QString::fromUtf8(ZEMBRI_PRODUCT_TITLE));
    window.resize(SKIN_WIDTH, SKIN_HEIGHT);
    const char16_t* const captions[] = {
        u"分数四则运算", u"平常四则运算", u"乘  方",  u"开  方",  u"连  加",
        u"比赛得分",     u"正/余弦",      u"正/余切", u"反/对数", u"圆"};
    int row = 0;
    for (const char16_t* caption : captions) {
        auto* button = new QPushButton(QString::fromUtf16(caption), &window);
        button->setGeometry(row % 2 == 0 ? 24 : 175, 56 + 34 * (row / 2), 92, 25);
        ++row;
    }
}
