#pragma once

#include "notice/notice_host.h"

#include <functional>
#include <string>

// The two seams of the version check, kept in the program's context: whether the machine is
// online and where the notice host is. Tests and the scenario runner point them elsewhere.
struct NoticeSeams {
    NoticeSeams();

    std::function<bool()> connection_query;
    std::string base; // "scheme://host", no trailing slash
};

// The version check's host in the running program: the notice seams of the program's context,
// the limited fetch and the program's message box.
class ProgramNoticeHost final : public NoticeHost {
  public:
    std::string address(std::string_view path) const override;
    bool connected() override;
    QByteArray fetch(std::string_view address) override;
    void show_message(const std::string& text, Icon icon, const std::string& title) override;
};
