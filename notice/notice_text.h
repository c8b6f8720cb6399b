#pragma once

#include <QByteArray>
#include <string>

// The text of a notice file as UTF-8: its bytes up to the first zero byte, read as GBK. Bytes
// that are not GBK become replacement characters.
std::string notice_text(const QByteArray& body);
