#include "tools/screenshots/device_frame.h"

// Qt's frame geometry is taken as it is.
std::optional<QRect> device_frame(const QWidget&) {
    return std::nullopt;
}
