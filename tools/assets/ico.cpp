/*
 * Packs square images into one icon file. encode_ico writes the directory while it encodes each
 * image into a separate buffer, because a directory entry needs the size and offset of data that
 * comes later. The buffers are then appended in the same order, which makes the offsets true.
 * Small images become bare bitmaps through dib and larger ones PNGs.
 */
#include "ico.h"

#include "picture_file.h"

#include <stdexcept>

namespace {

constexpr std::uint32_t ICONDIR_SIZE = 6;
constexpr std::uint32_t ICONDIRENTRY_SIZE = 16;
constexpr std::uint32_t TYPE_ICON = 1;
constexpr std::uint32_t BITMAPINFOHEADER_SIZE = 40;
constexpr std::uint32_t BI_RGB = 0;

// One bit per pixel, padded to a multiple of four bytes: a width of 16 takes 4 bytes and a width
// of 48 takes 8.
std::uint32_t mask_row_size(int width) {
    return (static_cast<std::uint32_t>(width) + 31) / 32 * 4;
}

Bytes dib(const Image& image) {
    Bytes out;
    const auto pixels = static_cast<std::uint32_t>(image.width() * image.height() * 4);
    // An icon DIB counts the colour rows and the mask rows in its height.
    put_u32_le(out, BITMAPINFOHEADER_SIZE);
    put_u32_le(out, static_cast<std::uint32_t>(image.width()));
    put_u32_le(out, static_cast<std::uint32_t>(2 * image.height()));
    put_u16_le(out, 1);  // planes
    put_u16_le(out, 32); // bits per pixel
    put_u32_le(out, BI_RGB);
    // Colour and mask bytes together: 1024 + 64 = 1088 for 16 by 16 pixels.
    put_u32_le(out,
               pixels + mask_row_size(image.width()) * static_cast<std::uint32_t>(image.height()));
    put_u32_le(out, PIXELS_PER_METRE);
    put_u32_le(out, PIXELS_PER_METRE);
    put_u32_le(out, 0); // colours used
    put_u32_le(out, 0); // important colours
    // The rows go bottom up, which a positive height in the header means.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            out.insert(out.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
        }
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        Bytes row(mask_row_size(image.width()), 0);
        for (int x = 0; x < image.width(); ++x) {
            // A set mask bit leaves the background as it is, so just the fully transparent pixels
            // get one. The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1.
            if (image.at(x, y).a == 0) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

Bytes entry(const Image& image) {
    return image.width() >= PNG_FRAME_SIZE ? encode_picture(image, "png") : dib(image);
}

} // namespace

Bytes encode_ico(const std::vector<Image>& images) {
    Bytes out;
    put_u16_le(out, 0); // reserved
    put_u16_le(out, TYPE_ICON);
    put_u16_le(out, static_cast<std::uint32_t>(images.size()));

    std::vector<Bytes> entries;
    // The image data starts right after the directory, at 6 + 2 * 16 = 38 for two images.
    std::uint32_t offset =
        ICONDIR_SIZE + ICONDIRENTRY_SIZE * static_cast<std::uint32_t>(images.size());
    for (const Image& image : images) {
        if (image.width() != image.height() || image.width() > 256) {
            throw std::invalid_argument("icon images must be square and at most 256 pixels");
        }
        entries.push_back(entry(image));
        const auto size = static_cast<std::uint32_t>(entries.back().size());
        // The field is one byte wide, so 256 is written as 0, which the format reads as 256.
        const auto side = static_cast<std::uint8_t>(image.width() == 256 ? 0 : image.width());
        out.insert(out.end(), {side, side, 0, 0}); // width, height, palette size, reserved
        put_u16_le(out, 1);                        // planes
        put_u16_le(out, 32);                       // bits per pixel
        put_u32_le(out, size);
        put_u32_le(out, offset);
        offset += size;
    }
    for (const Bytes& bytes : entries) {
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}
