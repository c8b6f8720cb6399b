/*
 * Appends little-endian numbers to a byte buffer and writes a finished buffer to a file.
 */
#include "bytes.h"

#include <fstream>
#include <stdexcept>

namespace {

void put_byte(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

} // namespace

void put_u16_le(Bytes& out, std::uint32_t value) {
    put_byte(out, value & 0xFFu);
    put_byte(out, (value >> 8) & 0xFFu);
}

// Low half first: 0x12345678 becomes 78 56 34 12.
void put_u32_le(Bytes& out, std::uint32_t value) {
    put_u16_le(out, value & 0xFFFFu);
    put_u16_le(out, value >> 16);
}

void write_file(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the data, so the one check after it catches a failed open, write or flush.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}
