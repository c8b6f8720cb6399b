#pragma once

#include "painter.h"

#include <stdexcept>

// A display scale in percent of the 100 % design, in quarter steps. A design position lands on
// the device pixel edge nearest to it times the scale, halves rounding up, as Qt places widgets
// and clips their painting; so a picture drawn here for a widget fills exactly its device pixels.
class PixelScale {
  public:
    explicit constexpr PixelScale(int percent) : percent_(percent) {
        if (percent < 100 || percent % 25 != 0) {
            throw std::invalid_argument("scales are 100 % and up in steps of 25 %");
        }
    }

    constexpr int percent() const { return percent_; }
    constexpr bool is_design() const { return percent_ == 100; }

    // The device pixel edge of a design position, or a design length in device pixels (neither
    // negative).
    constexpr int pixels(int design) const { return (design * percent_ + 50) / 100; }
    // The width of a design line in device pixels, at least 1; halves round down, so thin lines
    // stay as thin as the text's strokes.
    constexpr int line(int design) const {
        const int width = (design * percent_ + 49) / 100;
        return width < 1 ? 1 : width;
    }
    // A design length given in sub-pixel units, in device sub-pixel units (exact in quarter steps).
    constexpr int sub(int design_sub) const { return design_sub * percent_ / 100; }

  private:
    int percent_;
};
