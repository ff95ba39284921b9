#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace veltrane {

// Text files the user edits by hand: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is
// dropped), otherwise Windows-1251, the code page older Russian files were written in.
QString decodeUserText(QByteArrayView bytes);

// The same in parts, for a long file read a line at a time: which of the two encodings the whole
// file is in, and a piece of it decoded (a byte-order mark kept, as inside a text).
enum class UserTextEncoding { Utf8, Windows1251 };
UserTextEncoding userTextEncoding(QByteArrayView bytes);
QString decodeUserTextPart(QByteArrayView bytes, UserTextEncoding encoding);

// Text in the system's own encoding, for files the programs write.
QByteArray encodeSystemText(const QString& text);

} // namespace veltrane
