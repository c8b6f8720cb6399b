#pragma once

#include <QByteArrayView>
#include <QString>

// GBK bytes as text. A byte sequence that is no GBK character becomes U+FFFD and the next byte
// starts afresh, so every platform gives the same text for the same bytes.
QString gbk_text(QByteArrayView bytes);

// The character of one GBK byte or lead-and-trail pair, or U+FFFD when the code page has none.
// The code page's table comes from the platform.
char16_t gbk_character(QByteArrayView one_character);
