#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int32_t BUILT_IN_VERSION = 1;

inline constexpr std::string_view FIRST_NOTICE_PATH = "/wintrel/ipc.txt";
inline constexpr std::string_view SECOND_NOTICE_PATH = "/wintrel/zmbr/V.txt";
inline constexpr std::string_view PRODUCT_PAGE_PATH = "/wintrel/zmbr/";

// The full address of a path on the notice host.
std::string notice_address(std::string_view path);

// Fetches the notice file at the address and tells the user when it announces a release newer
// than `version`. Silent on every failure; returns once the message, if any, is dismissed.
void check_for_update(std::string_view address, std::int32_t version);
