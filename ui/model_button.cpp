#include "ui/model_button.h"

#include <QEvent>

bool ModelButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(event);
}
