// Prints what the Wayland session needs to know of the main window, in pixels at 100 %: one
// fact a line, its name and then its numbers.
#include "resources/skin_layout.h"
#include "windows/calculator_buttons.h"

#include <cstdio>

int main() {
    std::printf("key %d %d %d\n", KEY_COLOUR.red, KEY_COLOUR.green, KEY_COLOUR.blue);
    std::printf("size %d %d\n", SKIN_WIDTH, SKIN_HEIGHT);
    // On the title strip, between the title text and the tiles.
    std::printf("caption %d %d\n", (TITLE_TEXT_LEFT + TITLE_TEXT_WIDTH + MINIMISE_TILE_LEFT) / 2,
                TITLE_STRIP_HEIGHT / 2);
    const CalculatorButton& first = CALCULATOR_BUTTONS[0];
    std::printf("calculator %d %d\n", first.left + MAIN_BUTTON_WIDTH / 2,
                first.top + MAIN_BUTTON_HEIGHT / 2);
    std::printf("exit %d %d\n", CLOSE_TILE_LEFT + TILE_WIDTH / 2, TILES_TOP + TILE_HEIGHT / 2);
}
