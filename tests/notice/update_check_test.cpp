/*
 * Runs check_for_update against a host that lives in memory, so neither network nor window is
 * needed. Each row sets whether the host is online, the body it serves and the version to compare
 * with; the test then compares the addresses fetched and the messages shown with what the row
 * leads to.
 */
#include "notice/notice_host.h"
#include "notice/update_check.h"
#include "notice/update_decision.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Compared field by field, so a right text with the wrong icon or title fails too.
struct Shown {
    std::string text;
    Icon icon;
    std::string title;
    bool operator==(const Shown&) const = default;
};

// Serves one body from a made-up host and records what the check asks of it.
class RecordingHost : public NoticeHost {
  public:
    RecordingHost(bool online, QByteArray body) : online_(online), body_(std::move(body)) {}

    std::string address(std::string_view path) const override {
        return "http://notice.test" + std::string(path);
    }
    bool connected() override { return online_; }
    QByteArray fetch(std::string_view address) override {
        // The view is copied into a string of its own, since the caller's text may be gone by the
        // time the test looks.
        fetched.emplace_back(address);
        return body_;
    }
    void show_message(const std::string& text, Icon icon, const std::string& title) override {
        shown.push_back({text, icon, title});
    }

    std::vector<std::string> fetched;
    std::vector<Shown> shown;

  private:
    bool online_;
    QByteArray body_;
};

struct CheckCase {
    const char* name;
    bool online;
    QByteArray body;
    std::int32_t version;
    std::optional<std::string> announced; // the quoted notice text
};

// The offline row serves a body that would be announced if it were fetched, so its silence comes
// from the connection check. An empty body stands for a failed fetch: the address is still
// recorded, but nothing is shown.
const CheckCase CHECKS[] = {
    {"NewerRelease", true, "2", 1, "2"},
    {"OfflineFetchesNothing", false, "2", 1, std::nullopt},
    {"SameRelease", true, "1", 1, std::nullopt},
    {"FailedFetch", true, "", 1, std::nullopt},
    {"GbkNotice", true, "3 \xd0\xc2\xb0\xe6\xb1\xbe", 1, "3 新版本"},
    {"ErrorPage", true, "9 Microsoft", 1, std::nullopt},
};

class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, FetchesFromTheHostAndAnnouncesThroughIt) {
    const CheckCase& c = GetParam();
    RecordingHost host(c.online, c.body);
    check_for_update(host, FIRST_NOTICE_PATH, c.version);
    // Whole lists are compared, so a second fetch or a fetch while offline fails the test.
    const std::vector<std::string> fetched =
        c.online ? std::vector<std::string>{"http://notice.test/wintrel/ipc.txt"}
                 : std::vector<std::string>{};
    EXPECT_EQ(host.fetched, fetched);
    std::vector<Shown> shown;
    // Without an announcement the expected list stays empty, which rules out a box of any kind.
    if (c.announced)
        shown.push_back({std::string(UPDATE_PREFIX) + *c.announced, Icon::Information,
                         std::string(UPDATE_TITLE)});
    EXPECT_EQ(host.shown, shown);
}

INSTANTIATE_TEST_SUITE_P(Notices, Check, testing::ValuesIn(CHECKS), ROW_NAME);

} // namespace
