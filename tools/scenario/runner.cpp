#include "tools/scenario/runner.h"

#include "notice/program_notice_host.h"
#include "tools/scenario/commands.h"
#include "tools/scenario/notice_server.h"
#include "ui/program.h"
#include "ui/program_context.h"
#include "ui/seams.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

ScenarioResult run_lines(const Scenario& scenario, ScenarioState& state) {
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
        return {false, line, failure.what()};
    }
    return {true, 0, {}};
}

} // namespace

ScenarioRunner::ScenarioRunner() = default;

ScenarioRunner::~ScenarioRunner() {
    program::reset();
}

ScenarioResult ScenarioRunner::run(const Scenario& scenario) {
    program::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A fresh server on a fresh port: a request still in flight from the last scenario can
    // neither reach nor be counted by this one.
    server_ = std::make_unique<NoticeServer>();
    if (!server_->listen())
        throw std::runtime_error("the notice server cannot listen on 127.0.0.1");

    ScenarioState state{.server = *server_};
    Seams& seams = program_context().seams();
    seams.message_box = [&state](const std::string& text, Icon icon, const std::string& title) {
        state.messages.push_back({icon, title, text});
    };
    seams.end_process = [&state](int code) { state.exit_code = code; };
    NoticeSeams& notice = program_context().part<NoticeSeams>();
    notice.connection_query = [&state] { return state.online; };
    notice.base = "http://127.0.0.1:" + std::to_string(server_->port());

    const ScenarioResult result = run_lines(scenario, state);
    // The seams answer from this scenario's state: nothing of its program may outlive it.
    program::reset();
    return result;
}
