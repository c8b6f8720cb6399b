#include "app/html_view.h"

void HtmlView::set_address(const QString& address) {
    address_ = address;
}
