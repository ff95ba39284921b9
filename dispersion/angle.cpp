#include "angle.h"

#include "common/arithmetic.h"

#include <cmath>

namespace veltrane::dispersion {

namespace {
// 180 ÷ π, the long double nearest to it.
constexpr long double degreesPerRadian = 57.29577951308232087679815481410517L;
} // namespace

QString dispersionAngle(const QString& lengthText, const QString& widthText,
                        const NumberFormat& format)
{
    const long double length = readRegionalDecimal(lengthText, format);
    const long double width = readRegionalDecimal(widthText, format);
    const double ratio = arith::toDouble(arith::divide(length, width)); // held as a double
    const long double x = arith::divide(1, ratio);
    // The arcsine through the two-argument arctangent; 1 − x² < 0 (width above length) faults
    // in the square root.
    const long double radians = std::atan2(x, arith::sqrt(1 - x * x));
    return QString::number(arith::roundHalfEven(2 * radians * degreesPerRadian));
}

} // namespace veltrane::dispersion
