#pragma once

#include "resources/product_config.h"

#include <cstdint>
#include <string_view>

class NoticeHost;

inline constexpr std::int32_t BUILT_IN_VERSION = ZEMBRI_VERSION_NUMBER;

inline constexpr std::string_view FIRST_NOTICE_PATH = "/wintrel/ipc.txt";
inline constexpr std::string_view SECOND_NOTICE_PATH = "/wintrel/zmbr/V.txt";
inline constexpr std::string_view PRODUCT_PAGE_PATH = "/wintrel/zmbr/";

// Fetches the notice file at the path on the host and tells the user when it announces a
// release newer than `version`. Silent on every failure; returns once the message, if any, is
// dismissed.
void check_for_update(NoticeHost& host, std::string_view path, std::int32_t version);
