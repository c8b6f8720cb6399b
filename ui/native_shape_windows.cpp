#include "ui/native_shape.h"

#include <windows.h>

WindowEffects window_effects() {
    return WindowEffects::Native;
}

bool set_native_shape(QWindow& window, const QRegion& region) {
    if (!window.handle())
        return false;
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    for (const QRect& rect : region) {
        HRGN part = CreateRectRgn(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        CombineRgn(shape, shape, part, RGN_OR);
        DeleteObject(part);
    }
    // The window owns the region once it is set.
    if (!SetWindowRgn(reinterpret_cast<HWND>(window.winId()), shape, TRUE)) {
        DeleteObject(shape);
        return false;
    }
    return true;
}
