#pragma once

#include "notice/program_notice_host.h"
#include "ui/program.h"
#include "ui/program_context.h"
#include "ui/seams.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    Icon icon;
    std::string title;
};

// A fresh program for every test of a Qt Test class: offline, and message boxes recorded instead
// of shown, so that no test waits for a click. A test that expects message boxes says so first;
// any other message box fails the test where it opens. Call set_up() from init() and
// tear_down() from cleanup().
class GuiFixture {
  public:
    void set_up() {
        messages.clear();
        on_message = {};
        expecting_messages_ = false;
        program::reset();
        program_context().seams().message_box = [this](const std::string& text, Icon icon,
                                                       const std::string& title) {
            if (!expecting_messages_)
                QTest::qFail(("unexpected message box \"" + title + "\": " + text).c_str(),
                             __FILE__, __LINE__);
            messages.push_back({text, icon, title});
            if (on_message)
                on_message();
        };
        program_context().part<NoticeSeams>().connection_query = [] { return false; };
    }

    void tear_down() {
        program::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void expect_messages() { expecting_messages_ = true; }

    std::vector<ShownMessage> messages;
    std::function<void()> on_message; // runs as each message box opens

  private:
    bool expecting_messages_ = false;
};
