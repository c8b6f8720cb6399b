/*
 * Checks zlib_compress() with an independent reader: what it packs, Qt's qUncompress() must turn
 * back into the same bytes. The parameterised test builds a row's input, packs it, frames it for
 * Qt and compares the size first, then the content. The rows aim at the edges of DEFLATE: tiny
 * inputs, long runs, noise, and repeats at and past the window. A separate test checks that
 * repetitive data gets much smaller, which a round trip alone would not show.
 */
#include "deflate.h"
#include "tests/support/row_name.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Input {
    std::string name;
    // Called in the test body, so a large input is built when its row runs, not when the rows are
    // registered.
    std::function<Bytes()> make;
};

// A fixed pseudo-random sequence, so that a failure repeats.
Bytes noise(std::size_t size, std::uint32_t seed) {
    Bytes bytes;
    for (std::size_t i = 0; i < size; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, and the top byte is taken because the low bits of
        // such a generator repeat quickly. Seed 1 gives 1015568748, whose top byte is 60.
        seed = seed * 1664525u + 1013904223u;
        bytes.push_back(static_cast<std::uint8_t>(seed >> 24));
    }
    return bytes;
}

Bytes repeated(const Bytes& piece, std::size_t times) {
    Bytes bytes;
    for (std::size_t i = 0; i < times; ++i) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    return bytes;
}

// Zlib (through Qt) must read back exactly what went in.
class DeflateRoundTrip : public testing::TestWithParam<Input> {};

TEST_P(DeflateRoundTrip, ZlibReadsBackTheSameBytes) {
    const Bytes raw = GetParam().make();
    const Bytes packed = zlib_compress(raw);
    // qUncompress wants the expected size in front, big-endian.
    QByteArray framed;
    // 70000 bytes, or 0x00011170, become the prefix 00 01 11 70.
    for (const int shift : {24, 16, 8, 0}) {
        framed.append(static_cast<char>((raw.size() >> shift) & 0xFFu));
    }
    framed.append(reinterpret_cast<const char*>(packed.data()),
                  static_cast<qsizetype>(packed.size()));
    const QByteArray unpacked = qUncompress(framed);
    // Must stop on a size mismatch: std::equal below reads raw.size() bytes from unpacked without
    // a bound of its own.
    ASSERT_EQ(static_cast<std::size_t>(unpacked.size()), raw.size());
    EXPECT_TRUE(std::equal(raw.begin(), raw.end(), unpacked.begin(), [](std::uint8_t a, char b) {
        return a == static_cast<std::uint8_t>(b);
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DeflateRoundTrip,
    testing::Values(Input{"empty", [] { return Bytes{}; }},
                    Input{"one_byte", [] { return Bytes{42}; }},
                    Input{"two_bytes",
                          [] {
                              return Bytes{0, 255};
                          }},
                    Input{"one_value_long_run", [] { return Bytes(100000, 7); }},
                    Input{"short_repeats",
                          [] {
                              return repeated({'a', 'b', 'c'}, 5000);
                          }},
                    Input{"noise", [] { return noise(70000, 1); }},
                    // Matches reach the whole 32 KiB window back, and no further.
                    Input{"repeat_at_window_distance",
                          [] {
                              // Each later copy starts exactly 32768 bytes after the one before,
                              // the largest distance DEFLATE can express.
                              const Bytes block = noise(32768, 2);
                              return repeated(block, 3);
                          }},
                    Input{"repeat_beyond_window",
                          [] {
                              const Bytes block = noise(40000, 3);
                              return repeated(block, 2);
                          }},
                    // Every byte value in every position: literal codes up to the longest lengths.
                    Input{"skewed_frequencies",
                          [] {
                              Bytes bytes;
                              for (int value = 0; value < 256; ++value) {
                                  // Runs are 1 to 17 bytes long and share seed 4, so shorter ones
                                  // are prefixes of longer ones: value 0 adds one byte, value 16
                                  // seventeen.
                                  const Bytes run =
                                      noise(static_cast<std::size_t>(1 + value % 17), 4);
                                  bytes.push_back(static_cast<std::uint8_t>(value));
                                  bytes.insert(bytes.end(), run.begin(), run.end());
                              }
                              Bytes frequent = repeated(bytes, 3);
                              const Bytes tail = Bytes(30000, 9);
                              frequent.insert(frequent.end(), tail.begin(), tail.end());
                              return frequent;
                          }}),
    ROW_NAME);

TEST(Deflate, RepeatedBytesShrink) {
    const Bytes raw = repeated({1, 2, 3, 4, 5, 6, 7, 8}, 8192);
    // 65536 bytes must pack into fewer than 1310.
    EXPECT_LT(zlib_compress(raw).size(), raw.size() / 50);
}

} // namespace
