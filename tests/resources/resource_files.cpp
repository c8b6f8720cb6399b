/*
 * Finds and reads committed resource files for the tests, and picks little-endian integers out of
 * their bytes with bounds checks.
 */
#include "resource_files.h"

#include <QFile>

QString committed_path(const QString& name) {
    return QStringLiteral(ZEMBRI_RESOURCE_DIR) + QLatin1Char('/') + name;
}

// Drops the first two characters unchecked, so the path must begin with ":/"; substr throws if it
// is shorter than that.
QString resource_file(std::string_view path) {
    return QString::fromUtf8(path.substr(std::string_view(":/").size()));
}

QByteArray committed_file(const QString& name) {
    QFile file(committed_path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t u16_at(const QByteArray& bytes, qsizetype offset) {
    if (offset < 0 || offset + 2 > bytes.size()) {
        return 0xFFFFFFFFu; // no 16-bit field has this value, so the comparison fails
    }
    const auto byte = [&](qsizetype i) { return static_cast<std::uint8_t>(bytes[offset + i]); };
    return static_cast<std::uint32_t>(byte(0) | byte(1) << 8);
}

std::uint32_t u32_at(const QByteArray& bytes, qsizetype offset) {
    if (offset < 0 || offset + 4 > bytes.size()) {
        return 0xFFFFFFFFu;
    }
    // All four bytes are known to be in range here, so neither half can be the 0xFFFFFFFF marker.
    return u16_at(bytes, offset) | u16_at(bytes, offset + 2) << 16;
}

std::int32_t i32_at(const QByteArray& bytes, qsizetype offset) {
    return static_cast<std::int32_t>(u32_at(bytes, offset));
}
