#pragma once

// Message-box texts that more than one window shows.
inline constexpr const char* ERROR_TITLE = "错误";
inline constexpr const char* OUT_OF_RANGE_TEXT = "计算结果超出范围！";
