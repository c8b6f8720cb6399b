/*
 * Declares the byte buffer type with its little-endian appenders and file writer.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

void put_u16_le(Bytes& out, std::uint32_t value);
void put_u32_le(Bytes& out, std::uint32_t value);

void write_file(const std::string& path, const Bytes& bytes);
