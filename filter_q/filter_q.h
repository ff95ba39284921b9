#pragma once

// A band filter from its centre and upper −3 dB frequencies (whole hertz): the lower −3 dB
// frequency, geometrically symmetric about the centre, and the quality factor Q rounded to two
// decimals.

#include <QString>

#include <cstdint>

namespace veltrane::filter_q {

struct FilterQ {
    enum class Outcome {
        Computed,            // L and Q are new
        CentreNotBelowUpper, // C stored, L and Q kept
    };

    // Kept between calculations; a Q of 0 means none has been computed yet.
    std::int32_t centre = 0;
    std::int32_t lower = 0;
    long double q = 0; // holds a double's precision

    // Parses the upper field, then the centre field, storing the centre as it is read. Throws
    // CalculationFailure for a field that is no integer text and for an arithmetic fault; what
    // was stored before the failure stays.
    Outcome calculate(const QString& centreText, const QString& upperText);
};

} // namespace veltrane::filter_q
