#include "ui/html_view.h"

#include "net/limited_get.h"

namespace {

// Nothing of the page is used: a page that takes longer or holds more is given up.
constexpr FetchLimits PAGE_LOAD_LIMITS{
    .time_limit_ms = 5000, .max_head_bytes = 16 * 1024, .max_body_bytes = 64 * 1024};

} // namespace

HtmlView::HtmlView(QWidget* parent) : QWidget(parent) {}

HtmlView::~HtmlView() = default;

void HtmlView::set_address(const QString& address) {
    address_ = address;
    load_.reset();
    if (address.isEmpty())
        return;
    load_ = std::make_unique<LimitedGet>(QUrl(address), PAGE_LOAD_LIMITS);
    connect(load_.get(), &LimitedGet::finished, this, &HtmlView::load_finished);
}

void HtmlView::load_finished() {
    // Called from inside the load's own signal: let it unwind before it goes.
    LimitedGet* done = load_.release();
    done->setParent(this);
    done->deleteLater();
}
