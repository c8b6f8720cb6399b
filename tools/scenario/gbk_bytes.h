#pragma once

#include <QByteArray>
#include <QStringView>
#include <optional>

// Text as GBK bytes, as the maker's server stores its notices; nothing when a character has no
// GBK form.
std::optional<QByteArray> gbk_bytes(QStringView text);
