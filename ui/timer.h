#pragma once

#include <QObject>
#include <QTimer>

// A timer whose interval 0 means stopped (a QTimer with interval 0 fires on every idle pass).
class ModelTimer : public QObject {
    Q_OBJECT
  public:
    explicit ModelTimer(QObject* parent);
    void set_interval(int milliseconds);

  signals:
    void ticked();

  private:
    QTimer timer_;
};
