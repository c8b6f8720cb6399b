#pragma once

#include "ui/model_window.h"

#include <QtGlobal>
#include <string_view>

// The control a test names as scenarios do; a name the window lacks ends the test program with a
// message that names it. Never nullptr.
inline QWidget* named_control(const ModelWindow& window, std::string_view name) {
    QWidget* control = window.find_control(name);
    if (!control)
        qFatal("%.*s has no control named %.*s", static_cast<int>(window.name().size()),
               window.name().data(), static_cast<int>(name.size()), name.data());
    return control;
}
