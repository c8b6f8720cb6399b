/*
 * Writes a PNG by hand: signature, header chunk, one chunk of compressed pixel data and an empty
 * end chunk. The image is scanned once for transparency, and that answer sets both the colour type
 * in the header and the bytes per pixel in the scanlines, so the two must come from the same flag.
 * Each row is tried with the five filters, prefixed with the number of the chosen one, and the
 * rows are compressed together as one stream.
 */
#include "png.h"

#include "deflate.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::uint8_t COLOUR_TYPE_RGB = 2;
constexpr std::uint8_t COLOUR_TYPE_RGBA = 6;

// The inversions on entry and exit cancel out between calls, so passing one call's result as `crc`
// carries the checksum on over the next block. The table is built once, on first use.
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
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length. With empty data it covers the four type letters alone.
    const std::size_t type_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put_u32_be(out, crc32(out.data() + type_start, out.size() - type_start));
}

std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Picks whichever neighbour is closest to left + up - up_left. For 10, 20 and 15 the estimate is
// 15, the distances are 5, 5 and 0, and up_left wins. Ties go to left, then up; a decoder repeats
// this choice, so the order can't change.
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

bool opaque(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a != 255) {
                return false;
            }
        }
    }
    return true;
}

constexpr int FILTER_TYPES = 5;

// Byte i of `row` as filter `type` writes it.
std::uint8_t filtered(int type, const Bytes& row, const Bytes& previous, std::size_t i,
                      std::size_t bytes_per_pixel) {
    const int x = row[i];
    // The same channel of the pixel before, hence the step of bytes_per_pixel. The first pixel of
    // a row has no such neighbour and uses 0.
    const int left = i >= bytes_per_pixel ? row[i - bytes_per_pixel] : 0;
    const int up = previous[i];
    switch (type) {
    case 1:
        return byte(x - left);
    case 2:
        return byte(x - up);
    case 3:
        // The sum is an int, so it doesn't wrap at 256 before it is halved.
        return byte(x - (left + up) / 2);
    case 4:
        return byte(x - paeth(left, up, i >= bytes_per_pixel ? previous[i - bytes_per_pixel] : 0));
    default:
        return byte(x);
    }
}

// Small differences compress best: a row takes the filter whose bytes, read as signed numbers,
// add up to the least.
int best_filter(const Bytes& row, const Bytes& previous, std::size_t bytes_per_pixel) {
    int best = 0;
    std::size_t least = 0;
    for (int type = 0; type < FILTER_TYPES; ++type) {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::uint8_t value = filtered(type, row, previous, i, bytes_per_pixel);
            // The distance from zero as a signed byte: 3 counts 3, and 253, which stands for -3,
            // also counts 3.
            sum += value < 128 ? value : 256u - value;
        }
        // Type 0 sets the first total to beat; after that only a strictly smaller sum wins, so
        // ties keep the lower type.
        if (type == 0 || sum < least) {
            best = type;
            least = sum;
        }
    }
    return best;
}

Bytes scanlines(const Image& image, bool with_alpha) {
    const std::size_t bytes_per_pixel = with_alpha ? 4 : 3;
    const std::size_t row_size = static_cast<std::size_t>(image.width()) * bytes_per_pixel;
    Bytes out;
    out.reserve(static_cast<std::size_t>(image.height()) * (1 + row_size));
    // The row above the first one counts as all zeros.
    Bytes previous(row_size, 0);
    for (int y = 0; y < image.height(); ++y) {
        Bytes row;
        row.reserve(row_size);
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            row.insert(row.end(), {pixel.r, pixel.g, pixel.b});
            if (with_alpha) {
                row.push_back(pixel.a);
            }
        }
        const int type = best_filter(row, previous, bytes_per_pixel);
        out.push_back(static_cast<std::uint8_t>(type));
        for (std::size_t i = 0; i < row.size(); ++i) {
            out.push_back(filtered(type, row, previous, i, bytes_per_pixel));
        }
        // Filters refer to the unfiltered row above, so the raw row is kept, not the bytes
        // written. It can be moved only now, after the loop that still reads it.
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
    const bool with_alpha = !opaque(image);
    const std::uint8_t colour_type = with_alpha ? COLOUR_TYPE_RGBA : COLOUR_TYPE_RGB;
    header.insert(header.end(), {8, colour_type, 0, 0, 0}); // depth, colour, methods
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib_compress(scanlines(image, with_alpha)));
    put_chunk(out, "IEND", {});
    return out;
}
