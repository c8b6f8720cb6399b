#pragma once

#include <cstdint>
#include <vector>

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba TRANSPARENT{0, 0, 0, 0};

// Straight (not premultiplied) alpha; row 0 is the top row.
class Image {
  public:
    Image(int width, int height, Rgba fill);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[index(x, y)]; }
    const Rgba& at(int x, int y) const { return pixels_[index(x, y)]; }

  private:
    std::size_t index(int x, int y) const;

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

// The colour num/den of the way from `from` to `to`, alpha included, rounded to nearest.
Rgba mix(Rgba from, Rgba to, int num, int den);

// Source-over compositing of `colour`, its alpha weighted by coverage/total.
Rgba over(Rgba dest, Rgba colour, int coverage, int total);

// Draws `source` over `dest` with its top-left corner at (left, top).
void composite(Image& dest, const Image& source, int left, int top);
