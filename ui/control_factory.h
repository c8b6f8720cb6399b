#pragma once

#include "ui/window_def.h"

class QWidget;

// Creates the widget of one control row (not timers) as a child of parent, with its settings.
QWidget* create_control(const ControlDef& row, QWidget* parent);
