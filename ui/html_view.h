#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class LimitedGet;

// An embedded page view that is never shown. Setting its address loads that page in the
// background and throws the answer away; nothing of the page is run or displayed. The empty
// address cancels a load in progress.
class HtmlView : public QWidget {
    Q_OBJECT
  public:
    explicit HtmlView(QWidget* parent = nullptr);
    ~HtmlView() override;

    void set_address(const QString& address);
    QString address() const { return address_; }
    bool loading() const { return load_ != nullptr; }

  private:
    void load_finished();

    QString address_;
    std::unique_ptr<LimitedGet> load_;
};
