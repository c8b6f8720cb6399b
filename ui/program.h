#pragma once

#include <string_view>
#include <vector>

class ModelWindow;
struct WindowDef;

// The running program: its windows and its end.
namespace program {

// Creates a fresh window from its definition, runs its created handler, shows it centred and
// returns it; nullptr when the window was destroyed before its created handler returned.
ModelWindow* load_window(const WindowDef& def);
ModelWindow* load_window(const WindowDef&& def) = delete; // the window keeps the definition
ModelWindow* find_window(std::string_view name);          // a live window of that name, or nullptr
std::vector<ModelWindow*> live_windows();

// Destroys every window and ends the process with the code.
void end_program(int code);
bool ended();

void process_pending_events();

// Computations running off the GUI thread: whoever must see their results (a test driver) waits
// until none is left. Every start is paired with one finish.
void background_work_started();
void background_work_finished();
int background_work_running();

// Destroys every window and clears the program's context: a fresh program, with real seams, for
// the next test or scenario.
void reset();

} // namespace program
