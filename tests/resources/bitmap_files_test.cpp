/*
 * Checks the bitmap files byte by byte, without an image library. The first test holds the headers
 * and sizes of all the files against a table; the other two look closer at the skin picture, its
 * row length and the exact places of its key-coloured pixels.
 */
#include "resource_files.h"
#include "resources/resource_paths.h"
#include "resources/skin_layout.h"
#include "tests/support/skin_pixels.h"

#include <gtest/gtest.h>

namespace {

struct BitmapFile {
    const char* path;
    int width;
    int height;
    qsizetype file_size;
};

constexpr BitmapFile BITMAPS[] = {
    {SKIN_PICTURE, SKIN_WIDTH, SKIN_HEIGHT, 234822},
    {MINIMISE_NORMAL, TILE_WIDTH, TILE_HEIGHT, 1314},
    {MINIMISE_HOT, TILE_WIDTH, TILE_HEIGHT, 1314},
    {MINIMISE_PRESSED, TILE_WIDTH, TILE_HEIGHT, 1314},
    {CLOSE_NORMAL, TILE_WIDTH, TILE_HEIGHT, 1314},
    {CLOSE_HOT, TILE_WIDTH, TILE_HEIGHT, 1314},
    {CLOSE_PRESSED, TILE_WIDTH, TILE_HEIGHT, 1314},
};

// The file header takes 14 bytes and the info header 40, so pixels start at byte 54.
constexpr qsizetype HEADERS_SIZE = 14 + 40;

TEST(BitmapFiles, HeadersDescribeUncompressedBottomUp24BitRows) {
    for (const BitmapFile& bitmap : BITMAPS) {
        SCOPED_TRACE(bitmap.path);
        const QByteArray bytes = committed_file(resource_file(bitmap.path));
        // A wrong size ends the test here, before the fixed offsets below are read.
        ASSERT_EQ(bytes.size(), bitmap.file_size);
        // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16,
        // while 876 stays 876.
        const qsizetype row_size = (bitmap.width * 3 + 3) / 4 * 4;
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(u32_at(bytes, 2), bitmap.file_size);
        EXPECT_EQ(u32_at(bytes, 10), HEADERS_SIZE) << "pixels follow the two headers";
        EXPECT_EQ(u32_at(bytes, 14), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(i32_at(bytes, 18), bitmap.width);
        EXPECT_EQ(i32_at(bytes, 22), bitmap.height) << "positive height: rows bottom-up";
        EXPECT_EQ(u16_at(bytes, 26), 1u) << "planes";
        EXPECT_EQ(u16_at(bytes, 28), 24u) << "bits per pixel";
        EXPECT_EQ(u32_at(bytes, 30), 0u) << "BI_RGB, uncompressed";
        EXPECT_EQ(u32_at(bytes, 34), row_size * bitmap.height);
        EXPECT_EQ(u32_at(bytes, 46), 0u) << "no colour table";
        EXPECT_EQ(bytes.size() - HEADERS_SIZE, row_size * bitmap.height);
    }
}

TEST(BitmapFiles, SkinRowsAre876BytesWithoutPadding) {
    const QByteArray skin = committed_file(resource_file(SKIN_PICTURE));
    EXPECT_EQ(skin.size() - HEADERS_SIZE, 234768);
    // 234768 bytes divided by 876 gives 268 rows, and 876 is 292 pixels of three bytes, already a
    // multiple of four.
    EXPECT_EQ((skin.size() - HEADERS_SIZE) / SKIN_HEIGHT, 876);
}

TEST(BitmapFiles, SkinHoldsExactlyTheCornerPatternCountedBottomUp) {
    const QByteArray skin = committed_file(resource_file(SKIN_PICTURE));
    ASSERT_EQ(skin.size(), 234822);
    std::set<std::pair<int, int>> green;
    for (int stored_row = 0; stored_row < SKIN_HEIGHT; ++stored_row) {
        for (int x = 0; x < SKIN_WIDTH; ++x) {
            const qsizetype at = HEADERS_SIZE + stored_row * 876 + x * 3; // blue, green, red
            // Plain char may be signed, in which case a byte of 255 would read as -1 and never
            // match a colour.
            const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(skin[i]); };
            if (byte(at) == KEY_COLOUR.blue && byte(at + 1) == KEY_COLOUR.green &&
                byte(at + 2) == KEY_COLOUR.red) {
                // Stored row 0 is the lowest in the picture, so with 268 rows it becomes y = 267,
                // counted from the top.
                green.insert({x, SKIN_HEIGHT - 1 - stored_row});
            }
        }
    }
    // Checks the expected set itself, so that a fault in the helper cannot pass by matching an
    // equally faulty picture.
    EXPECT_EQ(expected_key_pixels().size(), 32u);
    EXPECT_EQ(green, expected_key_pixels());
}

} // namespace
