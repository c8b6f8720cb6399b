/*
 * Pixel storage and integer colour arithmetic: bounds-checked indexing, interpolation between two
 * colours, and source-over blending, which composite applies to each pixel of a source image.
 * Divisions round to nearest without floating point.
 */
#include "raster.h"

#include <stdexcept>

namespace {

// Needs num >= 0, since integer division truncates towards zero; lerp negates a falling delta
// before calling it.
int divide_rounded(int num, int den) {
    return (num + den / 2) / den;
}

std::uint8_t channel(int value) {
    return static_cast<std::uint8_t>(value);
}

int lerp(int from, int to, int num, int den) {
    const int delta = (to - from) * num;
    // Round half away from zero in both directions so gradients are symmetric.
    return from + (delta >= 0 ? divide_rounded(delta, den) : -divide_rounded(-delta, den));
}

} // namespace

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("image size must be positive");
    }
}

std::size_t Image::index(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel outside the image");
    }
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
}

Rgba mix(Rgba from, Rgba to, int num, int den) {
    return {channel(lerp(from.r, to.r, num, den)), channel(lerp(from.g, to.g, num, den)),
            channel(lerp(from.b, to.b, num, den)), channel(lerp(from.a, to.a, num, den))};
}

Rgba over(Rgba dest, Rgba colour, int coverage, int total) {
    // Partial coverage acts as reduced alpha: an opaque colour covering 32 of 64 samples gets
    // (8160 + 32) / 64 = 128.
    const int src_a = divide_rounded(colour.a * coverage, total);
    const int dest_weight = dest.a * (255 - src_a); // alpha scaled by 255
    const int out_a255 = src_a * 255 + dest_weight;
    // Nothing visible on either side; returning here also keeps the divisor in blend from being
    // zero.
    if (out_a255 == 0) {
        return TRANSPARENT;
    }
    const auto blend = [&](int src, int dst) {
        // The weights add up to out_a255, at most 65025, so the numerator stays below 17 million
        // and fits an int.
        return channel(divide_rounded(src * src_a * 255 + dst * dest_weight, out_a255));
    };
    return {blend(colour.r, dest.r), blend(colour.g, dest.g), blend(colour.b, dest.b),
            channel(divide_rounded(out_a255, 255))};
}

void composite(Image& dest, const Image& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // The source must lie wholly inside `dest`: there is no clipping, and at() throws for
            // a pixel beyond the edge.
            Rgba& target = dest.at(left + x, top + y);
            target = over(target, source.at(x, y), 1, 1);
        }
    }
}
