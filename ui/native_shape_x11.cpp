#include "ui/native_shape.h"

#include <QGuiApplication>
#include <cstdint>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

WindowEffects window_effects() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return WindowEffects::Native;
    return platform == QLatin1String("offscreen") ? WindowEffects::None
                                                  : WindowEffects::Translucent;
}

bool set_native_shape(QWindow& window, const QRegion& region) {
    // Other platforms, such as offscreen, may offer an X connection for other purposes.
    if (window_effects() != WindowEffects::Native || !window.handle())
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return false;
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& rect : region)
        rectangles.push_back(
            {static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
             static_cast<std::uint16_t>(rect.width()), static_cast<std::uint16_t>(rect.height())});
    xcb_connection_t* connection = x11->connection();
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                         XCB_CLIP_ORDERING_UNSORTED, static_cast<xcb_window_t>(window.winId()), 0,
                         0, static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(connection);
    return true;
}
