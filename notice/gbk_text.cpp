#include "notice/gbk_text.h"

namespace {

constexpr char16_t REPLACEMENT = u'\uFFFD';

// The one byte above ASCII that is a character of its own: the euro sign.
constexpr unsigned char EURO_BYTE = 0x80;

bool is_lead_byte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool is_trail_byte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE);
}

} // namespace

QString gbk_text(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text.append(QChar(byte));
        } else if (byte == EURO_BYTE) {
            text.append(QChar(gbk_character(bytes.sliced(i, 1))));
        } else if (is_lead_byte(byte) && i + 1 < bytes.size() &&
                   is_trail_byte(static_cast<unsigned char>(bytes[i + 1]))) {
            text.append(QChar(gbk_character(bytes.sliced(i, 2))));
            ++i;
        } else {
            // Not a lead byte, or one without its trail byte; what follows is read on its own.
            text.append(QChar(REPLACEMENT));
        }
    }
    return text;
}
