#pragma once

// Settings every QApplication of the program needs, the real one and the test tools' alike.
void configure_application();

// Picks the offscreen platform when no display is set, before a QApplication exists, so test
// binaries also run where CTest or a build step starts them without a display.
void use_offscreen_without_display();

// The offscreen platform can neither fade nor shape a window and says so at every step; the
// model keeps opacity and shape all the same, so tests silence those two warnings.
void drop_offscreen_warnings();
