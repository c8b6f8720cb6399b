#pragma once

#include "ui/seams.h"

#include <string_view>

// Shows the message through the program context's seam; returns once it is dismissed.
void message_box(std::string_view text, Icon icon, std::string_view title);
