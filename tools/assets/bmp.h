#pragma once

#include "bytes.h"
#include "raster.h"

// Size of the BITMAPFILEHEADER and BITMAPINFOHEADER that start every file written here.
inline constexpr std::uint32_t BMP_FILE_HEADER_SIZE = 14;
inline constexpr std::uint32_t BMP_INFO_HEADER_SIZE = 40;

// 24 bits per pixel, uncompressed, rows bottom-up and padded to 4 bytes; alpha is dropped.
Bytes encode_bmp24(const Image& image);

// The 40-byte BITMAPINFOHEADER; height is negative for top-down rows.
void put_bmp_info_header(Bytes& out, int width, int height, int bits_per_pixel,
                         std::uint32_t image_size);
