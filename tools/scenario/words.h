#pragma once

#include "tools/scenario/configured_values.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Splits one scenario line into words: blanks separate them, double quotes keep spaces and allow
// the escapes \\ \" \r \n \t \uXXXX. In any word, @NAME@ stands for the configured value of that
// name, so that a check holds for a build with other product facts or maker values; an @ that
// opens no upper-case name stays as it is (an e-mail address), and \u0040 in quotes is an @ that
// is never expanded. Throws std::runtime_error on a malformed line or an unknown @NAME@.
std::vector<std::string> split_words(std::string_view line,
                                     std::span<const ConfiguredValue> values);
