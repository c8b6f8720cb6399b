#include "notice/notice_text.h"

#include <QString>
#include <QStringDecoder>

std::string notice_text(const QByteArray& body) {
    const qsizetype zero = body.indexOf('\0');
    QByteArray bytes = zero < 0 ? body : body.left(zero);
    // A lead byte at the very end waits for a trail byte that never comes and would vanish
    // silently; a closing zero byte turns it into a replacement character like any other fault.
    bytes.append('\0');
    QStringDecoder decoder("GBK");
    QString text = decoder.decode(bytes);
    if (text.endsWith(QChar(u'\0')))
        text.chop(1);
    return text.toStdString();
}
