#include "png.h"

#include <array>
#include <string_view>

namespace {

constexpr std::uint8_t COLOUR_TYPE_RGBA = 6;
constexpr std::size_t MAX_STORED_BLOCK = 65535;

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

std::uint32_t adler32(const Bytes& data) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return (b << 16) | a;
}

void put_chunk(Bytes& out, std::string_view type, const Bytes& data) {
    put_u32_be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put_u32_be(out, crc32(out.data() + type_start, out.size() - type_start));
}

// Each row is prefixed with filter type 0 (none).
Bytes scanlines(const Image& image) {
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(image.height()) *
                (1 + static_cast<std::size_t>(image.width()) * 4));
    for (int y = 0; y < image.height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            raw.insert(raw.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return raw;
}

Bytes zlib_stored(const Bytes& raw) {
    Bytes out{0x78, 0x01}; // deflate, 32 KiB window, no preset dictionary, check bits valid
    std::size_t position = 0;
    do {
        const std::size_t length =
            raw.size() - position < MAX_STORED_BLOCK ? raw.size() - position : MAX_STORED_BLOCK;
        const bool last = position + length == raw.size();
        out.push_back(last ? 1 : 0); // BFINAL, BTYPE 00 (stored)
        put_u16_le(out, static_cast<std::uint32_t>(length));
        put_u16_le(out, static_cast<std::uint32_t>(~length & 0xFFFFu));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(position),
                   raw.begin() + static_cast<std::ptrdiff_t>(position + length));
        position += length;
    } while (position < raw.size());
    put_u32_be(out, adler32(raw));
    return out;
}

} // namespace

Bytes encode_png(const Image& image) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    put_u32_be(header, static_cast<std::uint32_t>(image.width()));
    put_u32_be(header, static_cast<std::uint32_t>(image.height()));
    header.insert(header.end(), {8, COLOUR_TYPE_RGBA, 0, 0, 0}); // depth, colour, methods
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib_stored(scanlines(image)));
    put_chunk(out, "IEND", {});
    return out;
}
