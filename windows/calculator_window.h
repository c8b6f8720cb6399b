#pragma once

#include "ui/model_window.h"
#include "ui/window_def.h"
#include "windows/main_window.h"

// The closing handler every calculator window binds: the main window comes back.
inline void close_to_main(ModelWindow&) {
    show_main_window();
}
