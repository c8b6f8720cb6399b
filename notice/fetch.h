#pragma once

#include "net/fetch_limits.h"

#include <QByteArray>
#include <string_view>

// A notice is a few bytes: a whole answer that takes longer or holds more is no notice.
inline constexpr FetchLimits NOTICE_FETCH_LIMITS{
    .time_limit_ms = 5000, .max_head_bytes = 16 * 1024, .max_body_bytes = 64 * 1024};

// The body of an HTTP or HTTPS GET of the address, held to NOTICE_FETCH_LIMITS; empty bytes when
// it fails. Waits for the answer: windows keep painting meanwhile but take no user input.
QByteArray fetch_body(std::string_view address);
