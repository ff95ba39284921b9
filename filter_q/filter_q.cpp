#include "filter_q.h"

#include "common/arithmetic.h"
#include "common/numbers.h"

namespace veltrane::filter_q {

FilterQ::Outcome FilterQ::calculate(const QString& centreText, const QString& upperText)
{
    const std::int32_t upper = readIntegerText(upperText);
    centre = readIntegerText(centreText);
    if (!(centre < upper))
        return Outcome::CentreNotBelowUpper;

    const long double ratio = arith::divide(upper, centre);
    // C² ÷ U beyond 32 bits (a centre far below a negative upper) is a fault, not a wrapped number.
    const std::int32_t newLower =
        arith::toInt32(arith::roundHalfEven(arith::divide(centre, ratio)));
    const double x = arith::toDouble(arith::divide(centre, std::int64_t{upper} - newLower));
    // Two decimals, exact halves of a hundredth to the even one.
    constexpr double hundredth = 0.01;
    const double newQ = arith::toDouble(arith::roundHalfEven(arith::divide(x, hundredth)) *
                                        static_cast<long double>(hundredth));
    lower = newLower;
    q = newQ;
    return Outcome::Computed;
}

} // namespace veltrane::filter_q
