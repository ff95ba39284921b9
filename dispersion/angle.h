#pragma once

// The horizontal dispersion angle a speaker needs to cover a zone of a given length (away from
// the speaker) and width: twice the arcsine of width ÷ length, in whole degrees.

#include "common/numbers.h"

#include <QString>

namespace veltrane::dispersion {

// Returns the angle text. Throws CalculationFailure for a text that is no number, a zero length
// or width, and a width greater than the length (the square root of a negative).
QString dispersionAngle(const QString& lengthText, const QString& widthText,
                        const veltrane::NumberFormat& format);

} // namespace veltrane::dispersion
