#pragma once

// Settings every QApplication of the program needs, the real one and the test tools' alike.
void configure_application();

// Picks the offscreen platform when no display is set, before a QApplication exists, so test
// binaries also run where CTest or a build step starts them without a display.
void use_offscreen_without_display();

// The offscreen platform cannot shape a window and says so each time; the model keeps the shape
// all the same, so tests silence that warning.
void drop_offscreen_warnings();
