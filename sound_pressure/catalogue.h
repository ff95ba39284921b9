#pragma once

// "speakers.db": one speaker a line, "name;rated SPL in dB". Opening it reads the file once, a
// piece at a time, for its encoding and where its lines begin; the file stays open and a line is
// read from it and decoded only when it is asked for, so that a long catalogue opens at once. The
// value text is checked only when a calculation uses it.

#include "common/text_encoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QIODevice;

namespace veltrane::sound_pressure {

inline constexpr char16_t catalogueFileName[] = u"speakers.db";

class Catalogue final {
public:
    Catalogue() = default;

    // Reads the file; nothing when it is missing or cannot be read.
    static std::optional<Catalogue> load(const QString& path);
    // The file's bytes: a NUL ends the text; UTF-8 (a byte-order mark dropped) or Windows-1251;
    // split into lines at CR, LF and CR LF alike, a break at the very end adding no line.
    static Catalogue fromBytes(const QByteArray& bytes);

    // Before the first ";", empty when there is none.
    static QString nameOf(QStringView line);
    // After the first ";", or the whole line when there is none.
    static QString valueTextOf(QStringView line);

    qsizetype size() const { return lineCount_; }
    bool isEmpty() const { return lineCount_ == 0; }
    // Read from the file as it is now: empty once the file has changed in length since it was
    // opened, or so that the line's block holds another number of lines. A file saved anew in its
    // place, as most editors save, is another file: the one opened still reads as it was.
    QString line(qsizetype index) const;
    QString name(qsizetype index) const { return nameOf(line(index)); }

    // The rated SPL of line `index`; throws CalculationFailure when there is no such line or its
    // value text is not an integer text.
    std::int32_t ratedSpl(qsizetype index) const;

private:
    // The lines are found in blocks of this many: a line is read with the rest of its block.
    static constexpr qsizetype blockLines = 64;

    static std::optional<Catalogue> read(std::shared_ptr<QIODevice> text);

    std::shared_ptr<QIODevice> text_; // the open file, or the bytes given
    veltrane::UserTextEncoding encoding_ = veltrane::UserTextEncoding::Utf8;
    qsizetype lineCount_ = 0;
    QList<qint64> blockStarts_; // where each block's first line begins
    qint64 textEnd_ = 0;        // the first NUL or the end of the file
    qint64 fileSize_ = 0;
};

} // namespace veltrane::sound_pressure
