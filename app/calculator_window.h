#pragma once

#include "app/model_window.h"
#include "app/program.h"
#include "app/window_def.h"

// The closing handler every calculator window binds: the main window comes back.
inline void close_to_main(ModelWindow&) {
    program::show_main_window();
}
