#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Moves a window without a frame while the left mouse button, pressed anywhere on the window
// itself, is held down. Lives as long as the window.
class WindowDrag : public QObject {
    Q_OBJECT
  public:
    explicit WindowDrag(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
    bool dragging_ = false;
    QPoint offset_;
};
