/*
 * Pairs the names a scenario may use with the values of the product configuration in a constant
 * table, and joins such names into a list for messages.
 */
#include "tools/scenario/configured_values.h"

#include "resources/product_config.h"

namespace {

constexpr ConfiguredValue CONFIGURED_VALUES[] = {
    {"PRODUCT_NAME", ZEMBRI_PRODUCT_NAME},   {"PRODUCT_TITLE", ZEMBRI_PRODUCT_TITLE},
    {"MAKER_NAME", ZEMBRI_MAKER_NAME},       {"MAKER_QQ", ZEMBRI_MAKER_QQ},
    {"MAKER_EMAIL", ZEMBRI_MAKER_EMAIL},     {"RELEASE_YEAR", ZEMBRI_RELEASE_YEAR},
    {"RELEASE_MONTH", ZEMBRI_RELEASE_MONTH}, {"RELEASE_DAY", ZEMBRI_RELEASE_DAY},
};

} // namespace

std::span<const ConfiguredValue> configured_values() {
    return CONFIGURED_VALUES;
}

std::string configured_value_names(std::span<const ConfiguredValue> values) {
    std::string names;
    for (const ConfiguredValue& v : values) {
        // The separator comes before a name once something is written, so an empty span gives an
        // empty string.
        if (!names.empty())
            names += ", ";
        names += '@';
        names += v.name;
        names += '@';
    }
    return names;
}
