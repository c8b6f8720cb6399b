#pragma once

#include "ui/seams.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class NoticeServer;

struct ScenarioFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RecordedMessage {
    Icon icon;
    std::string title;
    std::string text;
};

struct ScenarioState {
    NoticeServer& server;
    bool online = false;
    bool started = false;
    std::optional<int> exit_code = {};
    std::deque<RecordedMessage> messages = {};
    std::size_t fetches_checked = 0;
};

// Runs one command line (its words); throws ScenarioFailure when it cannot run or a check fails.
void run_command(ScenarioState& state, const std::vector<std::string>& words);

// A message box that no line checked off fails the scenario.
void check_all_messages_seen(const ScenarioState& state);
