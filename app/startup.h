#pragma once

// Start-up up to and including the load of the main window; the event loop is the caller's.
void start_up();

// The whole run: start-up, the event loop until the main window is gone, the exit code.
int run_program();
