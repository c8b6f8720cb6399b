#include "notice/update_decision.h"

#include "calc/numeric.h"

std::optional<std::string> update_message(std::string_view notice_text, std::int32_t version) {
    const std::int32_t published = trunc_int(text_to_number(notice_text));
    if (notice_text.find(SERVER_MARKER) != std::string_view::npos)
        return std::nullopt;
    if (notice_text.find(PROVIDER_MARKER) != std::string_view::npos)
        return std::nullopt;
    if (published <= version)
        return std::nullopt;
    return std::string(UPDATE_PREFIX) + std::string(notice_text);
}
