#include "notice/gbk_text.h"

#include <QStringDecoder>

char16_t gbk_character(QByteArrayView one_character) {
    QStringDecoder decoder("GBK");
    const QString text = decoder.decode(one_character);
    if (decoder.hasError() || text.size() != 1)
        return u'\uFFFD';
    return text.front().unicode();
}
