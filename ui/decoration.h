#pragma once

class QWidget;

// A widget that is pure decoration stays on screen but is left out of its window's accessible
// children.
void hide_from_assistive_technology(QWidget* widget);
bool hidden_from_assistive_technology(const QWidget* widget);
