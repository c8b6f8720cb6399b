#include "ui/scaled_picture.h"

#include "ui/picture.h"

#include <QBitmap>
#include <cmath>

namespace {

int percent_of(qreal ratio) {
    return qRound(ratio * 100);
}

} // namespace

ScaledPicture::ScaledPicture(std::map<int, std::string> files, std::optional<QRgb> key)
    : drawn_(std::make_shared<Drawn>(Drawn{std::move(files), key, {}, {}})) {}

QImage ScaledPicture::drawn_for(int percent) const {
    auto [entry, added] = drawn_->read.try_emplace(percent);
    if (added)
        entry->second = load_image(drawn_->files.at(percent).c_str());
    return entry->second;
}

QImage ScaledPicture::at(qreal ratio) const {
    if (isNull())
        return {};
    const int percent = percent_of(ratio);
    if (drawn_->files.contains(percent))
        return drawn_for(percent);
    if (drawn_->last_resampled && qFuzzyCompare(drawn_->last_resampled->first, ratio))
        return drawn_->last_resampled->second;
    const auto larger = drawn_->files.upper_bound(percent);
    const int source_percent =
        larger != drawn_->files.end() ? larger->first : drawn_->files.rbegin()->first;
    const QImage source = drawn_for(source_percent);
    // The size of the picture at 100 %, times the ratio.
    const qreal factor = ratio * 100 / source_percent;
    const QSize size(qRound(source.width() * factor), qRound(source.height() * factor));
    drawn_->last_resampled.emplace(ratio, resampled(source, size));
    return drawn_->last_resampled->second;
}

// The key colour must not bleed into its neighbours: it is made transparent for the smoothing,
// and afterwards a pixel that is mostly key becomes key again, any other opaque.
QImage ScaledPicture::resampled(const QImage& source, QSize size) const {
    const std::optional<QRgb> key = drawn_->key;
    if (!key || source.isNull())
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if (row[x] == *key)
                row[x] = qRgba(0, 0, 0, 0);
    }
    QImage smooth = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < smooth.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(smooth.scanLine(y));
        for (int x = 0; x < smooth.width(); ++x)
            row[x] = qAlpha(row[x]) < 128 ? *key : (row[x] | 0xFF000000u);
    }
    return smooth.convertToFormat(QImage::Format_RGB32);
}

ScaledPicture scaled_picture(const char* path, std::span<const int> scales, ScaledPath scaled_path,
                             std::optional<QRgb> key) {
    std::map<int, std::string> files{{100, path}};
    if (scaled_path)
        for (const int percent : scales)
            files.emplace(percent, scaled_path(path, percent));
    return ScaledPicture(std::move(files), key);
}

QRegion shape_of(const QImage& picture, QRgb key) {
    // MaskInColor marks the key-coloured pixels as the ones to leave out of the shape.
    return QRegion(QBitmap::fromImage(picture.createMaskFromColor(key, Qt::MaskInColor)));
}

QRegion covering_pixels(const QRegion& device_region, qreal ratio) {
    QRegion pixels;
    for (const QRect& rect : device_region) {
        const QPoint from(static_cast<int>(std::floor(rect.left() / ratio)),
                          static_cast<int>(std::floor(rect.top() / ratio)));
        const QPoint to(static_cast<int>(std::ceil((rect.right() + 1) / ratio)),
                        static_cast<int>(std::ceil((rect.bottom() + 1) / ratio)));
        pixels += QRect(from, to - QPoint(1, 1));
    }
    return pixels;
}
