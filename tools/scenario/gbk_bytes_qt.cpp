/*
 * Encodes with Qt's converter and gives nothing when Qt has no GBK codec or reports an encoding
 * error.
 */
#include "tools/scenario/gbk_bytes.h"

#include <QStringEncoder>

std::optional<QByteArray> gbk_bytes(QStringView text) {
    QStringEncoder encoder("GBK");
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
