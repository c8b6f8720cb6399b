#pragma once

#include <QImage>
#include <QRegion>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A picture drawn for several display scales, at each with one pixel per device pixel. Each is
// read when first asked for; copies share what has been read.
class ScaledPicture {
  public:
    ScaledPicture() = default;
    // `files` holds where the picture drawn for each scale lies, by percent; 100 % among them.
    // Pixels of the `key` colour are cut from the window's shape and keep their colour at every
    // scale.
    explicit ScaledPicture(std::map<int, std::string> files, std::optional<QRgb> key = {});

    bool isNull() const { return !drawn_ || drawn_->files.empty(); }

    // The picture for `ratio` device pixels to a pixel: the one drawn for that scale, or else the
    // next larger one (beyond them the largest) scaled smoothly to the size the ratio asks for.
    // Empty when the file cannot be read.
    QImage at(qreal ratio) const;

  private:
    struct Drawn {
        std::map<int, std::string> files;
        std::optional<QRgb> key;
        std::map<int, QImage> read;
        std::optional<std::pair<qreal, QImage>> last_resampled; // by ratio
    };

    QImage drawn_for(int percent) const;
    QImage resampled(const QImage& source, QSize size) const;

    std::shared_ptr<Drawn> drawn_;
};

// Where the picture at a path lies drawn for a scale in percent.
using ScaledPath = std::string (*)(std::string_view path, int percent);

// The picture at `path`, drawn for 100 %, with its versions for `scales` (percent) where
// `scaled_path` says they lie.
ScaledPicture scaled_picture(const char* path, std::span<const int> scales, ScaledPath scaled_path,
                             std::optional<QRgb> key = {});

// The pixels of `picture` that are not in the key colour.
QRegion shape_of(const QImage& picture, QRgb key);

// The pixels that show some of `device_region`, given in device pixels at `ratio` to a pixel.
QRegion covering_pixels(const QRegion& device_region, qreal ratio);
