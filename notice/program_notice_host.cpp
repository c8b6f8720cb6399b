#include "notice/program_notice_host.h"

#include "notice/connection.h"
#include "notice/fetch.h"
#include "resources/product_config.h"
#include "ui/message_box.h"
#include "ui/program_context.h"

NoticeSeams::NoticeSeams()
    : connection_query(machine_is_connected), base(ZEMBRI_NOTICE_SCHEME "://" ZEMBRI_NOTICE_HOST) {}

std::string ProgramNoticeHost::address(std::string_view path) const {
    return program_context().part<NoticeSeams>().base + std::string(path);
}

bool ProgramNoticeHost::connected() {
    return program_context().part<NoticeSeams>().connection_query();
}

QByteArray ProgramNoticeHost::fetch(std::string_view address) {
    return fetch_body(address);
}

void ProgramNoticeHost::show_message(const std::string& text, Icon icon, const std::string& title) {
    message_box(text, icon, title);
}
