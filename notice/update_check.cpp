#include "notice/update_check.h"

#include "notice/notice_host.h"
#include "notice/notice_text.h"
#include "notice/update_decision.h"

void check_for_update(NoticeHost& host, std::string_view path, std::int32_t version) {
    if (!host.connected())
        return;
    const std::string text = notice_text(host.fetch(host.address(path)));
    if (const auto message = update_message(text, version))
        host.show_message(*message, Icon::Information, std::string(UPDATE_TITLE));
}
