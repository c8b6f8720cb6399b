#include "notice/update_check.h"

#include "app/platform.h"
#include "notice/fetch.h"
#include "notice/notice_text.h"
#include "notice/update_decision.h"

std::string notice_address(std::string_view path) {
    std::string address = seams().notice_base;
    address += path;
    return address;
}

void check_for_update(std::string_view address, std::int32_t version) {
    if (!seams().connected())
        return;
    const std::string text = notice_text(fetch_body(address));
    if (const auto message = update_message(text, version))
        message_box(*message, Icon::Information, UPDATE_TITLE);
}
