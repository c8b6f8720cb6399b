#pragma once

#include <QtGlobal>

// What one fetch may take: time from the name lookup to the body's last byte, and bytes of the
// answer's head (status line and headers) and body.
struct FetchLimits {
    int time_limit_ms;
    qsizetype max_head_bytes;
    qsizetype max_body_bytes;
};

// The program fetches only small answers: a notice of a few bytes, or a page of which nothing
// is used. An answer that takes longer or holds more is given up.
inline constexpr FetchLimits SMALL_ANSWER_LIMITS{.time_limit_ms = 5000,
                                                 .max_head_bytes = qsizetype{16} * 1024,
                                                 .max_body_bytes = qsizetype{64} * 1024};
