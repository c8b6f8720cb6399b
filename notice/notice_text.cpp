#include "notice/notice_text.h"

#include "notice/gbk_text.h"

std::string notice_text(const QByteArray& body) {
    const qsizetype zero = body.indexOf('\0');
    return gbk_text(zero < 0 ? QByteArrayView(body) : QByteArrayView(body).first(zero))
        .toStdString();
}
