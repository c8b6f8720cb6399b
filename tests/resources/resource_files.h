#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// The committed resource file `name`; empty when it cannot be read.
QByteArray committed_file(const QString& name);
QString committed_path(const QString& name);

std::uint32_t u16_at(const QByteArray& bytes, qsizetype offset);
std::uint32_t u32_at(const QByteArray& bytes, qsizetype offset);
std::int32_t i32_at(const QByteArray& bytes, qsizetype offset);
