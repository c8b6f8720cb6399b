#include "tools/scenario/words.h"

#include <stdexcept>

namespace {

void append_utf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

unsigned hex_value(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    throw std::runtime_error("bad hex digit in \\u escape");
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool is_name_char(char c) {
    return is_upper(c) || (c >= '0' && c <= '9') || c == '_';
}

// At an @ of the line: appends the value that @NAME@ there names and returns the index after it.
// An @ that opens no upper-case name is kept, but an unknown upper-case name is most likely a
// misspelt one, which would otherwise be compared as text and fail far less clearly.
std::size_t read_at_sign(std::string_view line, std::size_t at,
                         std::span<const ConfiguredValue> values, std::string& word) {
    std::size_t end = at + 1;
    while (end < line.size() && is_name_char(line[end]))
        ++end;
    if (end == at + 1 || !is_upper(line[at + 1]) || end >= line.size() || line[end] != '@') {
        word += '@';
        return at + 1;
    }
    const std::string_view name = line.substr(at + 1, end - at - 1);
    for (const ConfiguredValue& v : values) {
        if (v.name == name) {
            word += v.value;
            return end + 1;
        }
    }
    throw std::runtime_error("unknown configured value @" + std::string(name) +
                             "@ (known: " + configured_value_names(values) + ")");
}

// Reads a quoted word starting after its opening quote; returns the index after the closing one.
std::size_t read_quoted(std::string_view line, std::size_t i,
                        std::span<const ConfiguredValue> values, std::string& word) {
    while (i < line.size()) {
        if (line[i] == '@') {
            i = read_at_sign(line, i, values, word);
            continue;
        }
        const char c = line[i++];
        if (c == '"')
            return i;
        if (c != '\\') {
            word += c;
            continue;
        }
        if (i >= line.size())
            break;
        const char e = line[i++];
        switch (e) {
        case '\\':
        case '"':
            word += e;
            break;
        case 'r':
            word += '\r';
            break;
        case 'n':
            word += '\n';
            break;
        case 't':
            word += '\t';
            break;
        case 'u': {
            if (i + 4 > line.size())
                throw std::runtime_error("\\u needs four hex digits");
            unsigned code = 0;
            for (int k = 0; k < 4; ++k)
                code = code * 16 + hex_value(line[i++]);
            append_utf8(word, code);
            break;
        }
        default:
            throw std::runtime_error(std::string("unknown escape \\") + e);
        }
    }
    throw std::runtime_error("unterminated quoted word");
}

} // namespace

std::vector<std::string> split_words(std::string_view line,
                                     std::span<const ConfiguredValue> values) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (is_blank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            i = read_quoted(line, i + 1, values, word);
            if (i < line.size() && !is_blank(line[i]))
                throw std::runtime_error("a quoted word must be followed by a blank");
        } else {
            while (i < line.size() && !is_blank(line[i])) {
                if (line[i] == '@')
                    i = read_at_sign(line, i, values, word);
                else
                    word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}
