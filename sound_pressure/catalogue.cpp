#include "catalogue.h"

#include "common/arithmetic.h"
#include "common/numbers.h"

#include <QFile>

namespace veltrane::sound_pressure {

using veltrane::UserTextEncoding;

std::optional<Catalogue> Catalogue::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return fromBytes(bytes);
}

Catalogue Catalogue::fromBytes(const QByteArray& bytes)
{
    Catalogue catalogue;
    const qsizetype nul = bytes.indexOf('\0');
    catalogue.bytes_ = nul < 0 ? bytes : bytes.left(nul);
    catalogue.encoding_ = veltrane::userTextEncoding(catalogue.bytes_);

    // CR and LF are single bytes in both encodings, never part of another character.
    const char* data = catalogue.bytes_.constData();
    const qsizetype size = catalogue.bytes_.size();
    qsizetype start = 0;
    if (catalogue.encoding_ == UserTextEncoding::Utf8 &&
        catalogue.bytes_.startsWith("\xEF\xBB\xBF"))
        start = 3; // the byte-order mark
    for (qsizetype i = start; i < size; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        catalogue.lines_.append({start, i - start});
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        catalogue.lines_.append({start, size - start});
    return catalogue;
}

QString Catalogue::line(qsizetype index) const
{
    const Line& line = lines_[index];
    return veltrane::decodeUserTextPart(QByteArrayView(bytes_).sliced(line.start, line.length),
                                        encoding_);
}

QString Catalogue::nameOf(QStringView line)
{
    const qsizetype semicolon = line.indexOf(u';');
    return semicolon < 0 ? QString() : line.left(semicolon).toString();
}

QString Catalogue::valueTextOf(QStringView line)
{
    return line.sliced(line.indexOf(u';') + 1).toString();
}

std::int32_t Catalogue::ratedSpl(qsizetype index) const
{
    if (index < 0 || index >= lines_.size())
        throw veltrane::CalculationFailure("no catalogue line for the selection");
    return veltrane::readIntegerText(valueTextOf(line(index)));
}

} // namespace veltrane::sound_pressure
