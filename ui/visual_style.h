#pragma once

// Draws standard controls in the desktop's current style from now on.
void apply_visual_style();
