#pragma once

#include "resources/product_config.h"
#include "resources/skin_layout.h"
#include "windows/calculator_buttons.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

// The window of the fair floors: the main window's size, the program's title and its ten Chinese
// buttons of the calculators, so that it loads a font with Chinese characters as any Chinese
// program must.
inline void build_fair_window(QWidget& window) {
    window.setWindowTitle(QString::fromUtf8(ZEMBRI_PRODUCT_TITLE));
    window.resize(SKIN_WIDTH, SKIN_HEIGHT);
    for (const CalculatorButton& b : CALCULATOR_BUTTONS) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), &window);
        button->setGeometry(b.left, b.top, MAIN_BUTTON_WIDTH, MAIN_BUTTON_HEIGHT);
    }
}
