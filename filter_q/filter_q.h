#pragma once

// A band filter from its centre and upper −3 dB frequencies (whole hertz): the lower −3 dB
// frequency, geometrically symmetric about the centre, and the quality factor Q rounded to two
// decimals.

#include <QStringList>

#include <cstdint>

namespace nodra {

struct FilterQ {
    enum class Outcome {
        Computed,            // L and Q are new
        CentreNotBelowUpper, // message 02: C and U stored, L and Q kept
    };

    // Kept between calculations; a Q of 0 means none has been computed yet.
    std::int32_t upper = 0;
    std::int32_t centre = 0;
    std::int32_t lower = 0;
    long double q = 0; // holds a double's precision

    // Parses the upper field, then the centre field, storing each as it is read. Throws
    // CalculationFailure (message 01) for a field that is no integer text and for an arithmetic
    // fault; what was stored before the failure stays.
    Outcome calculate(const QString& centreText, const QString& upperText);
};

// The numbered messages of nodra, shown in plain boxes.
namespace messages {
extern const QStringList wrongFrequencies; // 01
extern const QStringList centreAboveUpper; // 02
extern const QStringList noQYet;           // 03
extern const QStringList emptyList;        // 04
extern const QStringList noSettingsFile;   // 05
} // namespace messages

} // namespace nodra
