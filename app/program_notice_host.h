#pragma once

#include "notice/notice_host.h"

#include <functional>

// The version check's host in the running program: the build's notice host, the machine's
// connection, the limited fetch and the program's message box. Tests and the scenario runner
// point the address and the connection query elsewhere.
class ProgramNoticeHost final : public NoticeHost {
  public:
    ProgramNoticeHost();

    std::string address(std::string_view path) const override;
    bool connected() override;
    QByteArray fetch(std::string_view address) override;
    void show_message(const std::string& text, Icon icon, const std::string& title) override;

    std::function<bool()> connection_query;
    std::string base; // "scheme://host", no trailing slash
};

// The one the start-up and the main window use.
ProgramNoticeHost& program_notice_host();
