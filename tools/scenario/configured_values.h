#pragma once

#include <span>
#include <string>
#include <string_view>

// A value the build fixed, which a scenario names as @NAME@ so that it holds for any build.
struct ConfiguredValue {
    std::string_view name;
    std::string_view value;
};

// The product's facts and the maker's values of this build.
std::span<const ConfiguredValue> configured_values();

// "@PRODUCT_NAME@, @PRODUCT_TITLE@, ...": for messages that tell what can be named.
std::string configured_value_names(std::span<const ConfiguredValue> values);
