#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

// The committed resource file `name`; empty when it cannot be read.
QByteArray committed_file(const QString& name);
QString committed_path(const QString& name);
// The committed file a resource path of the program stands for: ":/skin.bmp" is "skin.bmp".
QString resource_file(std::string_view path);

std::uint32_t u16_at(const QByteArray& bytes, qsizetype offset);
std::uint32_t u32_at(const QByteArray& bytes, qsizetype offset);
std::int32_t i32_at(const QByteArray& bytes, qsizetype offset);
