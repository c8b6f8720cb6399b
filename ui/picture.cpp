#include "ui/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

constexpr qsizetype FILE_HEADER_SIZE = 14;
constexpr quint32 INFO_HEADER_SIZE = 40;
constexpr int LARGEST_SIDE = 32767;

// The program's BMP pictures are 24-bit, uncompressed and stored bottom-up. Qt's reader takes each
// pixel through the colour masks of the header; copying them a row at a time reads the skin,
// decoded before the main window shows, several times as fast. Any other file gives a null image,
// and Qt's reader reads it.
QImage plain_bmp(const uchar* data, qsizetype size) {
    if (size < FILE_HEADER_SIZE + qsizetype{INFO_HEADER_SIZE} || data[0] != 'B' || data[1] != 'M')
        return {};
    const auto u16 = [data](qsizetype at) { return qFromLittleEndian<quint16>(data + at); };
    const auto u32 = [data](qsizetype at) { return qFromLittleEndian<quint32>(data + at); };
    const auto i32 = [data](qsizetype at) { return qFromLittleEndian<qint32>(data + at); };
    const qsizetype offset = u32(10);
    const int width = i32(18);
    const int height = i32(22);
    if (u32(14) != INFO_HEADER_SIZE || u16(26) != 1 || u16(28) != 24 || u32(30) != 0 ||
        width <= 0 || height <= 0 || width > LARGEST_SIDE || height > LARGEST_SIDE)
        return {};
    const qsizetype stride = (qsizetype{width} * 3 + 3) / 4 * 4;
    if (offset < FILE_HEADER_SIZE + qsizetype{INFO_HEADER_SIZE} || offset > size ||
        (size - offset) / stride < height)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const uchar* from = data + offset + (height - 1 - y) * stride;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    image.setDotsPerMeterX(i32(38));
    image.setDotsPerMeterY(i32(42));
    return image;
}

} // namespace

QImage load_image(const char* path) {
    const QString name = QString::fromUtf8(path);
    const QByteArray format = QFileInfo(name).suffix().toLatin1();
    if (format == "bmp") {
        // A compiled-in picture stored as it is is mapped in place.
        QFile file(name);
        const uchar* data = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
        if (QImage image = data ? plain_bmp(data, file.size()) : QImage(); !image.isNull())
            return image;
    }
    QImageReader reader(name, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap load_picture(const char* path) {
    return QPixmap::fromImage(load_image(path));
}
