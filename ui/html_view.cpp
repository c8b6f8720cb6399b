#include "ui/html_view.h"

#include "net/limited_get.h"

HtmlView::HtmlView(QWidget* parent) : QWidget(parent) {}

HtmlView::~HtmlView() = default;

void HtmlView::set_address(const QString& address) {
    address_ = address;
    load_.reset();
    if (address.isEmpty())
        return;
    load_ = std::make_unique<LimitedGet>(QUrl(address), SMALL_ANSWER_LIMITS);
    connect(load_.get(), &LimitedGet::finished, this, &HtmlView::load_finished);
}

void HtmlView::load_finished() {
    // Called from inside the load's own signal: let it unwind before it goes.
    LimitedGet* done = load_.release();
    done->setParent(this);
    done->deleteLater();
}
