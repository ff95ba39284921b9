#include "spl.h"

#include "common/arithmetic.h"

namespace ludvar {

using namespace veltrane;

QString SoundPressure::calculate(const SplInputs& inputs, const Catalogue& catalogue,
                                 const NumberFormat& format)
{
    distance = arith::toDouble(readRegionalDecimal(inputs.distanceText, format));
    sensitivity = inputs.sensitivity;
    power = inputs.power;

    switch (inputs.mode) {
    case SourceMode::Passive:
        maximumSpl = arith::toInt32(std::int64_t{sensitivity} +
                                    arith::roundHalfEven(10 * arith::log10(power)));
        break;
    case SourceMode::Active: maximumSpl = inputs.activeSpl; break;
    case SourceMode::Catalogue: maximumSpl = catalogue.ratedSpl(inputs.catalogueIndex); break;
    }

    const std::int64_t distanceLoss = arith::roundHalfEven(20 * arith::log10(distance));
    // A loss beyond the 64-bit range was a fault above, so this difference cannot overflow.
    resultSpl = arith::toInt32(std::int64_t{maximumSpl} - distanceLoss);
    return QString::number(resultSpl) + QStringLiteral(" дБ");
}

} // namespace ludvar
