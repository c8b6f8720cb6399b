#pragma once

#include <QString>
#include <QWidget>

// An embedded page view that is never shown: only its address matters.
class HtmlView : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    void set_address(const QString& address);
    QString address() const { return address_; }

  private:
    QString address_;
};
