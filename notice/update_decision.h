#pragma once

#include "resources/product_config.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view UPDATE_TITLE = "发现新版本";
inline constexpr std::string_view UPDATE_PREFIX =
    "发现程序已经发布新版本，请尽快更新！\r\n\r\n当前最新版本号为：";
// Error pages of the web-space provider link to its start page.
inline constexpr std::string_view PROVIDER_MARKER = "http://" ZEMBRI_PROVIDER_HOST;
// The web server's own error pages name its maker; a number on them is no version.
inline constexpr std::string_view SERVER_MARKER = "Microsoft";

// The message announcing a newer release than `version`, quoting the notice text unchanged, or
// nothing when the text announces none or comes from an error page.
std::optional<std::string> update_message(std::string_view notice_text, std::int32_t version);
