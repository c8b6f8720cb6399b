#pragma once

class QWidget;

// How the program's windows appear to screen readers and other assistive technology.

// The widget stays on screen but is left out of the window's accessible children.
void hide_from_assistive_technology(QWidget* widget);

// Program windows are announced as windows named by their title, with only the controls a person
// uses as children. Install before the first window is created.
void install_window_accessibility();
