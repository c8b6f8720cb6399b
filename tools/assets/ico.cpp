#include "ico.h"

#include "bmp.h"

#include <stdexcept>

namespace {

constexpr std::uint32_t ICONDIR_SIZE = 6;
constexpr std::uint32_t ICONDIRENTRY_SIZE = 16;
constexpr std::uint32_t TYPE_ICON = 1;

std::uint32_t mask_row_size(int width) {
    return (static_cast<std::uint32_t>(width) + 31) / 32 * 4;
}

std::uint32_t entry_size(const Image& image) {
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    return BMP_INFO_HEADER_SIZE + width * height * 4 + mask_row_size(image.width()) * height;
}

void put_dib(Bytes& out, const Image& image) {
    const auto pixels = static_cast<std::uint32_t>(image.width() * image.height() * 4);
    // An icon DIB counts the colour rows and the mask rows in its height.
    put_bmp_info_header(out, image.width(), 2 * image.height(), 32,
                        pixels + mask_row_size(image.width()) *
                                     static_cast<std::uint32_t>(image.height()));
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            out.insert(out.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
        }
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        Bytes row(mask_row_size(image.width()), 0);
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a == 0) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

} // namespace

Bytes encode_ico(const std::vector<Image>& images) {
    Bytes out;
    put_u16_le(out, 0); // reserved
    put_u16_le(out, TYPE_ICON);
    put_u16_le(out, static_cast<std::uint32_t>(images.size()));

    std::uint32_t offset =
        ICONDIR_SIZE + ICONDIRENTRY_SIZE * static_cast<std::uint32_t>(images.size());
    for (const Image& image : images) {
        if (image.width() != image.height() || image.width() > 256) {
            throw std::invalid_argument("icon images must be square and at most 256 pixels");
        }
        const auto side = static_cast<std::uint8_t>(image.width() == 256 ? 0 : image.width());
        out.insert(out.end(), {side, side, 0, 0}); // width, height, palette size, reserved
        put_u16_le(out, 1);                        // planes
        put_u16_le(out, 32);                       // bits per pixel
        put_u32_le(out, entry_size(image));
        put_u32_le(out, offset);
        offset += entry_size(image);
    }
    for (const Image& image : images) {
        put_dib(out, image);
    }
    return out;
}
