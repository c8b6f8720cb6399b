#pragma once

#include <string>

// Names each row of a value-parameterised table after its `name` field, so that test lists show
// what the row is about rather than the bytes of its value.
inline constexpr auto ROW_NAME = [](const auto& info) { return std::string(info.param.name); };
