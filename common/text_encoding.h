#pragma once

#include <QByteArray>
#include <QString>

namespace veltrane {

// Text files the user edits by hand: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is
// dropped), otherwise Windows-1251, the code page older Russian files were written in.
QString decodeUserText(const QByteArray& bytes);

// Text in the system's own encoding, for files the programs write.
QByteArray encodeSystemText(const QString& text);

} // namespace veltrane
