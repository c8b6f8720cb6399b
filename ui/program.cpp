#include "ui/program.h"

#include "ui/model_window.h"
#include "ui/program_context.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace program {
namespace {

// The program's part of its context.
struct State {
    std::vector<QPointer<ModelWindow>> windows;
    bool ended = false;
    int background_work = 0;
};

State& state() {
    return program_context().part<State>();
}

void forget_destroyed() {
    auto& windows = state().windows;
    windows.erase(std::remove_if(windows.begin(), windows.end(),
                                 [](const QPointer<ModelWindow>& w) { return w.isNull(); }),
                  windows.end());
}

void destroy_windows() {
    for (auto& window : state().windows)
        if (window) {
            window->hide();
            // Destroyed later: the handler that ends the program may belong to one of them.
            window->deleteLater();
        }
}

} // namespace

ModelWindow* load_window(const WindowDef& def) {
    auto* window = new ModelWindow(def);
    window->setAttribute(Qt::WA_DeleteOnClose);
    state().windows.emplace_back(window);
    window->centre_on_screen();
    // A created handler that processes events lets anything happen, the window's end included.
    const QPointer<ModelWindow> alive(window);
    if (def.created)
        def.created(*window);
    if (alive && !alive->isVisible() && !state().ended)
        alive->show();
    return alive;
}

ModelWindow* find_window(std::string_view name) {
    forget_destroyed();
    for (auto& window : state().windows)
        if (window && window->name() == name)
            return window;
    return nullptr;
}

std::vector<ModelWindow*> live_windows() {
    forget_destroyed();
    std::vector<ModelWindow*> result;
    for (auto& window : state().windows)
        result.push_back(window);
    return result;
}

void end_program(int code) {
    if (state().ended)
        return;
    state().ended = true;
    destroy_windows();
    program_context().seams().end_process(code);
}

bool ended() {
    return state().ended;
}

void process_pending_events() {
    QCoreApplication::processEvents();
}

void background_work_started() {
    ++state().background_work;
}

void background_work_finished() {
    --state().background_work;
}

int background_work_running() {
    return state().background_work;
}

void reset() {
    // Still counted in the state: the windows' running computations count themselves off.
    for (auto& window : state().windows)
        delete window.data();
    program_context().clear();
}

} // namespace program
