/*
 * Encodes an Image through Qt: pixels are copied into a QImage whose format depends on whether any
 * alpha is below 255, and a QImageWriter turns that into bytes held in memory. A failed write
 * becomes a std::runtime_error carrying the format name and Qt's message.
 */
#include "picture_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <stdexcept>
#include <string>

namespace {

constexpr int SMALLEST_FILE = 0; // Qt's PNG quality 0 is zlib's level 9

bool opaque(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a != 255) {
                return false;
            }
        }
    }
    return true;
}

// Rgba holds straight alpha, and so does Format_ARGB32, so the channels are copied without
// premultiplying.
QImage to_qimage(const Image& image) {
    QImage out(image.width(), image.height(),
               opaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.at(x, y);
            out.setPixel(x, y, qRgba(pixel.r, pixel.g, pixel.b, pixel.a));
        }
    }
    out.setDotsPerMeterX(static_cast<int>(PIXELS_PER_METRE));
    out.setDotsPerMeterY(static_cast<int>(PIXELS_PER_METRE));
    return out;
}

} // namespace

Bytes encode_picture(const Image& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(SMALLEST_FILE);
    if (!writer.write(to_qimage(image))) {
        throw std::runtime_error(std::string(format) + ": " + writer.errorString().toStdString());
    }
    return Bytes(bytes.begin(), bytes.end());
}
