#pragma once

// The horizontal dispersion angle a speaker needs to cover a zone of a given length (away from
// the speaker) and width: twice the arcsine of width ÷ length, in whole degrees.

#include "common/numbers.h"

#include <QStringList>

namespace fanlo {

struct DispersionAngle {
    double ratio = 0; // length ÷ width, kept between calculations

    // Returns the angle text. Throws CalculationFailure for a text that is no number, a zero
    // length or width, and a width greater than the length (the square root of a negative).
    QString calculate(const QString& lengthText, const QString& widthText,
                      const veltrane::NumberFormat& format);
};

inline const QStringList dispersionErrorText = {
    QStringLiteral("Неправильно указаны исходные данные!"),
    QStringLiteral("Дробные значения указываются в зависимости от региональных настроек"),
    QStringLiteral("в системе, а длина не может быть меньше ширины!"),
};

} // namespace fanlo
