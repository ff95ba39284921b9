#include "catalogue.h"

#include "common/arithmetic.h"
#include "common/numbers.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <utility>

namespace veltrane::sound_pressure {

using veltrane::UserTextEncoding;

namespace {

// The file is read in pieces of this size, so that opening a long one needs no memory of its
// length.
constexpr qint64 pieceSize = qint64{64} * 1024;

const QByteArrayView byteOrderMark("\xEF\xBB\xBF");

// Finds where lines begin after the first in a text read in pieces: after CR, LF and CR LF alike.
// CR and LF are single bytes in both encodings, never part of another character.
class LineStarts final {
public:
    // Calls found(position) for each line start in `piece`, which lies at `offset` in the text;
    // whether a CR at its end is half of a CR LF is decided by the next piece or by finish().
    template <typename Found> void read(QByteArrayView piece, qint64 offset, Found&& found)
    {
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const char byte = piece[i];
            if (afterCr_ && byte != '\n')
                found(offset + i);
            afterCr_ = byte == '\r';
            if (byte == '\n')
                found(offset + i + 1);
        }
    }
    // At the end of the text, `end`.
    template <typename Found> void finish(qint64 end, Found&& found)
    {
        if (std::exchange(afterCr_, false))
            found(end);
    }

private:
    bool afterCr_ = false;
};

// The line that runs from `start` to the next line's start `end`, without its break.
QByteArrayView withoutBreak(QByteArrayView text, qsizetype start, qsizetype end)
{
    if (end > start && text[end - 1] == '\n')
        --end;
    if (end > start && text[end - 1] == '\r')
        --end;
    return text.sliced(start, end - start);
}

} // namespace

std::optional<Catalogue> Catalogue::load(const QString& path)
{
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return read(std::move(file));
}

Catalogue Catalogue::fromBytes(const QByteArray& bytes)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return *read(std::move(buffer));
}

std::optional<Catalogue> Catalogue::read(std::shared_ptr<QIODevice> text)
{
    Catalogue catalogue;
    qint64 lastStart = 0;
    const auto lineAt = [&](qint64 start) {
        if (catalogue.lineCount_ % blockLines == 0)
            catalogue.blockStarts_.append(start);
        ++catalogue.lineCount_;
        lastStart = start;
    };
    lineAt(0);

    veltrane::UserTextEncodingCheck encoding;
    LineStarts lineStarts;
    QByteArray head; // the first bytes, for a byte-order mark
    QByteArray piece(pieceSize, Qt::Uninitialized);
    qint64 end = 0;
    for (bool nul = false; !nul;) {
        const qint64 length = text->read(piece.data(), pieceSize);
        if (length < 0)
            return std::nullopt;
        if (length == 0)
            break;
        QByteArrayView bytes(piece.constData(), length);
        const qsizetype nulAt = bytes.indexOf('\0');
        nul = nulAt >= 0;
        if (nul)
            bytes = bytes.first(nulAt);
        if (head.size() < byteOrderMark.size())
            head.append(bytes.first(std::min(byteOrderMark.size() - head.size(), bytes.size())));
        encoding.read(bytes);
        lineStarts.read(bytes, end, lineAt);
        end += bytes.size();
    }
    lineStarts.finish(end, lineAt);

    catalogue.encoding_ = encoding.encoding();
    if (catalogue.encoding_ == UserTextEncoding::Utf8 && head == byteOrderMark) {
        catalogue.blockStarts_.first() = byteOrderMark.size();
        lastStart = std::max<qint64>(lastStart, byteOrderMark.size());
    }
    if (lastStart == end) { // the text is empty or ends with a break: no line after it
        --catalogue.lineCount_;
        if (catalogue.lineCount_ % blockLines == 0)
            catalogue.blockStarts_.removeLast();
    }
    catalogue.textEnd_ = end;
    catalogue.fileSize_ = text->size();
    catalogue.text_ = std::move(text);
    return catalogue;
}

QString Catalogue::line(qsizetype index) const
{
    const qsizetype block = index / blockLines;
    const qint64 start = blockStarts_[block];
    const qint64 end = block + 1 < blockStarts_.size() ? blockStarts_[block + 1] : textEnd_;
    if (text_->size() != fileSize_ || !text_->seek(start))
        return {};
    const QByteArray bytes = text_->read(end - start);

    QList<qsizetype> starts{0};
    LineStarts lineStarts;
    const auto lineAt = [&](qint64 position) { starts.append(qsizetype(position)); };
    lineStarts.read(bytes, 0, lineAt);
    lineStarts.finish(bytes.size(), lineAt);
    if (starts.last() == bytes.size())
        starts.removeLast();
    const qsizetype lines = std::min(blockLines, lineCount_ - block * blockLines);
    if (bytes.size() != end - start || starts.size() != lines)
        return {};

    const qsizetype inBlock = index % blockLines;
    const qsizetype next = inBlock + 1 < lines ? starts[inBlock + 1] : bytes.size();
    return veltrane::decodeUserTextPart(withoutBreak(bytes, starts[inBlock], next), encoding_);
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
    if (index < 0 || index >= lineCount_)
        throw veltrane::CalculationFailure("no catalogue line for the selection");
    return veltrane::readIntegerText(valueTextOf(line(index)));
}

} // namespace veltrane::sound_pressure
