#pragma once

class ModelWindow;

// The tick of the main window's `时钟2`, once per run: the second version check, then the visit
// of the product page in the hidden view.
void on_second_check_tick(ModelWindow& main);
