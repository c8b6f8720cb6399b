#include "png.h"

#include "deflate.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::uint8_t COLOUR_TYPE_RGBA = 6;
constexpr std::size_t BYTES_PER_PIXEL = 4;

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

void put_chunk(Bytes& out, std::string_view type, const Bytes& data) {
    put_u32_be(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t type_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put_u32_be(out, crc32(out.data() + type_start, out.size() - type_start));
}

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

int paeth(int left, int up, int up_left) {
    const int estimate = left + up - up_left;
    const int to_left = estimate > left ? estimate - left : left - estimate;
    const int to_up = estimate > up ? estimate - up : up - estimate;
    const int to_up_left = estimate > up_left ? estimate - up_left : up_left - estimate;
    if (to_left <= to_up && to_left <= to_up_left) {
        return left;
    }
    return to_up <= to_up_left ? up : up_left;
}

// The row filtered by each of the five filter types, indexed by type.
std::array<Bytes, 5> filtered_rows(const Bytes& row, const Bytes& previous) {
    std::array<Bytes, 5> rows;
    for (std::size_t type = 0; type < rows.size(); ++type) {
        rows[type].reserve(row.size() + 1);
        rows[type].push_back(static_cast<std::uint8_t>(type));
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int x = row[i];
        const int left = i >= BYTES_PER_PIXEL ? row[i - BYTES_PER_PIXEL] : 0;
        const int up = previous[i];
        const int up_left = i >= BYTES_PER_PIXEL ? previous[i - BYTES_PER_PIXEL] : 0;
        rows[0].push_back(byte(x));
        rows[1].push_back(byte(x - left));
        rows[2].push_back(byte(x - up));
        rows[3].push_back(byte(x - (left + up) / 2));
        rows[4].push_back(byte(x - paeth(left, up, up_left)));
    }
    return rows;
}

// Small differences compress best: each row takes the filter whose bytes, read as signed
// numbers, add up to the least.
std::size_t cost(const Bytes& filtered) {
    std::size_t sum = 0;
    for (std::size_t i = 1; i < filtered.size(); ++i) {
        sum += filtered[i] < 128 ? filtered[i] : 256u - filtered[i];
    }
    return sum;
}

Bytes scanlines(const Image& image) {
    const std::size_t row_size = static_cast<std::size_t>(image.width()) * BYTES_PER_PIXEL;
    Bytes out;
    out.reserve(static_cast<std::size_t>(image.height()) * (1 + row_size));
    Bytes previous(row_size, 0);
    for (int y = 0; y < image.height(); ++y) {
        Bytes row;
        row.reserve(row_size);
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            row.insert(row.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
        const std::array<Bytes, 5> candidates = filtered_rows(row, previous);
        const Bytes* best = &candidates[0];
        for (const Bytes& candidate : candidates) {
            if (cost(candidate) < cost(*best)) {
                best = &candidate;
            }
        }
        out.insert(out.end(), best->begin(), best->end());
        previous = std::move(row);
    }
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
    put_chunk(out, "IDAT", zlib_compress(scanlines(image)));
    put_chunk(out, "IEND", {});
    return out;
}
