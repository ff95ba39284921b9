#pragma once

// Number texts as the calculators read and show them. Our own code rather than QLocale's:
// QLocale accepts digit-group separators and other forms that these rules reject.

#include <QString>

#include <cstdint>
#include <optional>

class QLocale;

namespace veltrane {

// The regional separators a number is read and shown with, passed to every parser and
// formatter so that tests can choose them.
struct NumberFormat {
    QString decimal; // "," on Russian systems
    QString group;   // a no-break space on Russian systems; may be empty

    static NumberFormat fromLocale(const QLocale& locale);
    // The user's regional settings: those of the default locale, the system's unless a test
    // chose another.
    static NumberFormat system();
};

// Optional leading blanks, sign, digits with at most one decimal separator, optional exponent
// (E or e, sign, digits), optional trailing blanks. A lone separator reads as 0. A value beyond
// the long double range fails; one too small for it reads as 0.
std::optional<long double> parseRegionalDecimal(const QString& text, const NumberFormat& format);

// Optional leading blanks, sign, then decimal digits, or hexadecimal digits after "$", "x", "X",
// "0x" or "0X". Nothing may follow; the value must fit in 32 signed bits.
std::optional<std::int32_t> parseIntegerText(const QString& text);

// The same, for a guarded block: a text that does not parse throws CalculationFailure.
long double readRegionalDecimal(const QString& text, const NumberFormat& format);
std::int32_t readIntegerText(const QString& text);

// Up to 15 significant digits (halves away from zero), trailing zeros dropped, no grouping;
// scientific form ("1E-5", "1,5E20") below 0.0001 and from 10^15 on.
QString generalNumberText(long double value, const NumberFormat& format);

// Exactly `decimals` decimals (none: no separator), halves away from zero, with the digits
// grouped by three; a "-" in front of a value that does not show as zero.
QString groupedFixedDecimalText(long double value, int decimals, const NumberFormat& format);

// The same with its sign always shown, as a change is: "+" above zero, the minus sign "−"
// (U+2212) below, none for a value that shows as zero.
QString signedFixedDecimalText(long double value, int decimals, const NumberFormat& format);

// Exactly two decimals (halves away from zero) with the digits grouped by three.
QString groupedTwoDecimalText(long double value, const NumberFormat& format);

} // namespace veltrane
