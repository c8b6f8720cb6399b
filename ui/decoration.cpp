#include "ui/decoration.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* DECORATION_PROPERTY = "zembri_decoration";

} // namespace

void hide_from_assistive_technology(QWidget* widget) {
    widget->setProperty(DECORATION_PROPERTY, true);
}

bool hidden_from_assistive_technology(const QWidget* widget) {
    return widget->property(DECORATION_PROPERTY).toBool();
}
