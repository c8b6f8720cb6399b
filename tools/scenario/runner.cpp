#include "tools/scenario/runner.h"

#include "app/model_window.h"
#include "app/platform.h"
#include "app/program.h"
#include "app/qt_text.h"
#include "app/startup.h"
#include "app/window_catalogue.h"
#include "tools/scenario/commands.h"
#include "tools/scenario/notice_server.h"
#include "windows/score_list.h"

#include <QCoreApplication>
#include <stdexcept>

ScenarioRunner::ScenarioRunner() = default;

ScenarioRunner::~ScenarioRunner() {
    program::reset();
}

ScenarioResult ScenarioRunner::run(const Scenario& scenario) {
    program::reset();
    release_score_list();
    清空标志 = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A fresh server on a fresh port: a request still in flight from the last scenario can
    // neither reach nor be counted by this one.
    server_ = std::make_unique<NoticeServer>();
    if (!server_->listen())
        throw std::runtime_error("the notice server cannot listen on 127.0.0.1");

    ScenarioState state{.server = *server_};
    seams() = real_seams();
    seams().message_box = [&state](const std::string& text, Icon icon, const std::string& title) {
        state.messages.push_back({icon, title, text});
    };
    seams().end_process = [&state](int code) { state.exit_code = code; };
    seams().connected = [&state] { return state.online; };
    seams().notice_base = "http://127.0.0.1:" + std::to_string(server_->port());

    int line = scenario.first_line;
    try {
        for (const ScenarioLine& command : scenario.lines) {
            line = command.number;
            if (!command.error.empty())
                throw ScenarioFailure(command.error);
            run_command(state, command.words);
        }
        line = scenario.lines.empty() ? scenario.first_line : scenario.lines.back().number;
        check_all_messages_seen(state);
    } catch (const ScenarioFailure& failure) {
        seams() = real_seams();
        return {false, line, failure.what()};
    }
    seams() = real_seams();
    return {true, 0, {}};
}
