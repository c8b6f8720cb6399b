#pragma once

#include "calc/operators.h"

#include <vector>

// The combo-box items of both arithmetic windows, taken from the texts the routines recognise so
// the two cannot drift apart. Each text views a literal, so its data() ends with a zero.
inline const std::vector<const char*> OPERATOR_ITEMS{PLUS_TEXT.data(), MINUS_TEXT.data(),
                                                     TIMES_TEXT.data(), DIVIDE_TEXT.data()};
