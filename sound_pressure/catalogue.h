#pragma once

// "speakers.db": one speaker a line, "name;rated SPL in dB". The lines are kept whole; the value
// text is checked only when a calculation uses it.

#include <QStringList>

#include <cstdint>
#include <optional>

namespace ludvar {

inline constexpr char16_t catalogueFileName[] = u"speakers.db";

class Catalogue final {
public:
    Catalogue() = default;
    explicit Catalogue(QStringList lines)
        : lines_(std::move(lines))
    {}

    // Reads the file; nothing when it is missing or cannot be read.
    static std::optional<Catalogue> load(const QString& path);
    // The text of the file's bytes: a NUL ends it; UTF-8 or Windows-1251.
    static Catalogue fromBytes(const QByteArray& bytes);

    // Breaks at CR, LF and CR LF alike; a break at the very end adds no empty line.
    static QStringList splitLines(const QString& text);
    // Before the first ";", empty when there is none.
    static QString nameOf(const QString& line);
    // After the first ";", or the whole line when there is none.
    static QString valueTextOf(const QString& line);

    const QStringList& lines() const { return lines_; }
    QStringList names() const;

    // The rated SPL of line `index`; throws CalculationFailure when there is no such line or its
    // value text is not an integer text.
    std::int32_t ratedSpl(qsizetype index) const;

private:
    QStringList lines_;
};

} // namespace ludvar
