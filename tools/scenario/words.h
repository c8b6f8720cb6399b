#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits one scenario line into words: blanks separate them, double quotes keep spaces and allow
// the escapes \\ \" \r \n \t \uXXXX. Throws std::runtime_error on a malformed line.
std::vector<std::string> split_words(std::string_view line);
