/*
 * Turns an image into the bytes of a 24-bit BMP file held in memory: file header, info header,
 * then the pixel rows. The info header has a function of its own that can also be called for other
 * bit depths. Sizes are computed first, because the headers state them ahead of the pixels.
 */
#include "bmp.h"

namespace {

constexpr std::uint32_t BI_RGB = 0;
// 72 dots per inch, as pixels per metre.
constexpr std::uint32_t PIXELS_PER_METRE = 2835;

} // namespace

void put_bmp_info_header(Bytes& out, int width, int height, int bits_per_pixel,
                         std::uint32_t image_size) {
    put_u32_le(out, BMP_INFO_HEADER_SIZE);
    put_u32_le(out, static_cast<std::uint32_t>(width));
    // A negative height keeps its two's complement bits: -2 is stored as 0xFFFFFFFE.
    put_u32_le(out, static_cast<std::uint32_t>(height));
    put_u16_le(out, 1); // planes
    put_u16_le(out, static_cast<std::uint32_t>(bits_per_pixel));
    put_u32_le(out, BI_RGB);
    put_u32_le(out, image_size);
    put_u32_le(out, PIXELS_PER_METRE);
    put_u32_le(out, PIXELS_PER_METRE);
    put_u32_le(out, 0); // colours used
    put_u32_le(out, 0); // important colours
}

Bytes encode_bmp24(const Image& image) {
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    // Rounds the row up to a multiple of 4: a width of 3 needs 9 bytes and takes 12, a width of 4
    // takes exactly 12.
    const std::uint32_t row_size = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixel_bytes = row_size * height;
    const std::uint32_t offset = BMP_FILE_HEADER_SIZE + BMP_INFO_HEADER_SIZE;

    Bytes out;
    out.reserve(offset + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put_u32_le(out, offset + pixel_bytes);
    put_u32_le(out, 0); // reserved
    put_u32_le(out, offset);
    put_bmp_info_header(out, image.width(), image.height(), 24, pixel_bytes);

    // The positive height in the header promises the bottom row first.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            // BMP stores blue first, then green, then red.
            out.push_back(pixel.b);
            out.push_back(pixel.g);
            out.push_back(pixel.r);
        }
        // Fills the row up with zeros, three of them for a width of 3.
        out.resize(out.size() + (row_size - width * 3), 0);
    }
    return out;
}
