/*
 * Watches a window's own mouse events and moves the window with the pointer, by the system's move
 * where that starts and otherwise by hand.
 */
#include "windows/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        // Without a window manager the system move fails: then move the window by hand.
        if (window_.windowHandle() && window_.windowHandle()->startSystemMove())
            return true;
        dragging_ = true;
        // Pressed at (130, 90) with the frame's corner at (100, 50), the offset is (30, 40); a
        // move to (200, 100) then puts the corner at (170, 60).
        offset_ = press->globalPosition().toPoint() - window_.frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The button state is checked too, so a release that never arrived here cannot leave the
        // window stuck to the pointer.
        if (!dragging_ || !(move->buttons() & Qt::LeftButton))
            return false;
        window_.move(move->globalPosition().toPoint() - offset_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        return false;
    default:
        return false;
    }
}
