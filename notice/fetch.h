#pragma once

#include "net/fetch_limits.h"

#include <QByteArray>
#include <string_view>

// The body of an HTTP or HTTPS GET of the address, held to SMALL_ANSWER_LIMITS; empty bytes when
// it fails. Waits for the answer: windows keep painting meanwhile but take no user input.
QByteArray fetch_body(std::string_view address);
