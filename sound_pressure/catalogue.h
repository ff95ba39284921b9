#pragma once

// "speakers.db": one speaker a line, "name;rated SPL in dB". The file's bytes are kept whole and
// a line is decoded only when it is asked for, so that a long catalogue opens at once; the value
// text is checked only when a calculation uses it.

#include "common/text_encoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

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

    qsizetype size() const { return lines_.size(); }
    bool isEmpty() const { return lines_.isEmpty(); }
    QString line(qsizetype index) const;
    QString name(qsizetype index) const { return nameOf(line(index)); }

    // The rated SPL of line `index`; throws CalculationFailure when there is no such line or its
    // value text is not an integer text.
    std::int32_t ratedSpl(qsizetype index) const;

private:
    struct Line {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    QByteArray bytes_;
    veltrane::UserTextEncoding encoding_ = veltrane::UserTextEncoding::Utf8;
    QList<Line> lines_;
};

} // namespace veltrane::sound_pressure
