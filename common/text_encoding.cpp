#include "text_encoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace veltrane {

namespace {

// Windows-1251 from 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order. 0x98 is unassigned and
// keeps its own value, as the system's conversion does.
constexpr std::array<char16_t, 64> cp1251High = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

QString decodeWindows1251(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80)
            *out++ = QChar(b);
        else if (b < 0xC0)
            *out++ = QChar(cp1251High[b - 0x80]);
        else
            *out++ = QChar(char16_t(0x0410 + (b - 0xC0)));
    }
    return text;
}

} // namespace

QString decodeUserText(QByteArrayView bytes)
{
    // Without ConvertInitialBom the decoder drops a leading byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1251(bytes) : text;
}

namespace {

// The length of the UTF-8 sequence a lead byte (0xC0 and up) begins.
qsizetype utf8SequenceLength(unsigned char lead)
{
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// How much of `bytes` is whole characters: all of it but a sequence cut off at its end.
qsizetype wholeUtf8Characters(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, bytes.size()); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if (byte < 0x80)
            break;
        if (byte >= 0xC0)
            return utf8SequenceLength(byte) > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

} // namespace

void UserTextEncodingCheck::read(QByteArrayView piece)
{
    if (!validUtf8_)
        return;
    if (!cutCharacter_.isEmpty()) {
        const qsizetype length = utf8SequenceLength(cutCharacter_.front());
        const qsizetype missing = std::min(length - cutCharacter_.size(), piece.size());
        cutCharacter_.append(piece.first(missing));
        piece = piece.sliced(missing);
        if (cutCharacter_.size() < length)
            return;
        validUtf8_ = QByteArrayView(cutCharacter_).isValidUtf8();
        cutCharacter_.clear();
    }
    // A lead byte never continues another character, so the text may be cut before one.
    const qsizetype whole = wholeUtf8Characters(piece);
    validUtf8_ = validUtf8_ && piece.first(whole).isValidUtf8();
    cutCharacter_ = piece.sliced(whole).toByteArray();
}

UserTextEncoding UserTextEncodingCheck::encoding() const
{
    return validUtf8_ && cutCharacter_.isEmpty() ? UserTextEncoding::Utf8
                                                 : UserTextEncoding::Windows1251;
}

QString decodeUserTextPart(QByteArrayView bytes, UserTextEncoding encoding)
{
    if (encoding == UserTextEncoding::Windows1251)
        return decodeWindows1251(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

QByteArray encodeSystemText(const QString& text)
{
    QStringEncoder system(QStringEncoder::System);
    return system.encode(text);
}

} // namespace veltrane
