#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace veltrane {

// Text files the user edits by hand: UTF-8 when the bytes are valid UTF-8 (a byte-order mark is
// dropped), otherwise Windows-1251, the code page older Russian files were written in.
QString decodeUserText(QByteArrayView bytes);

// The same in parts, for a long file that is not held whole: which of the two encodings the
// whole file is in, found from its pieces read in order, and a piece of it decoded (a byte-order
// mark kept, as inside a text).
enum class UserTextEncoding { Utf8, Windows1251 };
class UserTextEncodingCheck final {
public:
    void read(QByteArrayView piece);
    // Of everything read so far.
    UserTextEncoding encoding() const;

private:
    QByteArray cutCharacter_; // the first bytes of a character the last piece ended inside
    bool validUtf8_ = true;
};
QString decodeUserTextPart(QByteArrayView bytes, UserTextEncoding encoding);

// Text in the system's own encoding, for files the programs write.
QByteArray encodeSystemText(const QString& text);

} // namespace veltrane
