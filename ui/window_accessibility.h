#pragma once

// Program windows are announced as windows named by their title, with only the controls a person
// uses as children. Install before the first window is created.
void install_window_accessibility();
