#pragma once

#include "ui/seams.h"

#include <QByteArray>
#include <string>
#include <string_view>

// What the version check is given by the program that runs it: where the notice host is,
// whether the machine is online, the fetch itself and the way to tell the user.
class NoticeHost {
  public:
    virtual ~NoticeHost() = default;

    // The full address of a path on the notice host.
    virtual std::string address(std::string_view path) const = 0;
    virtual bool connected() = 0;
    // The body of the address, or empty bytes when the fetch fails.
    virtual QByteArray fetch(std::string_view address) = 0;
    // Returns once the user has dismissed the message.
    virtual void show_message(const std::string& text, Icon icon, const std::string& title) = 0;
};
