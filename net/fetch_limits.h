#pragma once

#include <QtGlobal>

// What one fetch may take: time from the name lookup to the body's last byte, and bytes of the
// answer's head (status line and headers) and body. Each caller sets its own.
struct FetchLimits {
    int time_limit_ms;
    qsizetype max_head_bytes;
    qsizetype max_body_bytes;
};
