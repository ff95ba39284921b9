#include "catalogue.h"

#include "common/arithmetic.h"
#include "common/numbers.h"
#include "common/text_encoding.h"

#include <QFile>

namespace ludvar {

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
    const qsizetype nul = bytes.indexOf('\0');
    return Catalogue(splitLines(veltrane::decodeUserText(nul < 0 ? bytes : bytes.left(nul))));
}

QStringList Catalogue::splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QString Catalogue::nameOf(const QString& line)
{
    const qsizetype semicolon = line.indexOf(u';');
    return semicolon < 0 ? QString() : line.left(semicolon);
}

QString Catalogue::valueTextOf(const QString& line)
{
    return line.mid(line.indexOf(u';') + 1);
}

QStringList Catalogue::names() const
{
    QStringList names;
    names.reserve(lines_.size());
    for (const QString& line : lines_)
        names.append(nameOf(line));
    return names;
}

std::int32_t Catalogue::ratedSpl(qsizetype index) const
{
    if (index < 0 || index >= lines_.size())
        throw veltrane::CalculationFailure("no catalogue line for the selection");
    return veltrane::readIntegerText(valueTextOf(lines_[index]));
}

} // namespace ludvar
