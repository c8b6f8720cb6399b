#pragma once

#include "calc/operators.h"

// The combo-box items of both arithmetic windows, taken from the texts the routines recognise so
// the two cannot drift apart. Each text views a literal, so its data() ends with a zero.
inline constexpr const char* OPERATOR_ITEMS[] = {PLUS_TEXT.data(), MINUS_TEXT.data(),
                                                 TIMES_TEXT.data(), DIVIDE_TEXT.data()};
