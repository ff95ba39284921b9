#include "spl.h"

#include "common/arithmetic.h"

#include <cstdint>

namespace veltrane::sound_pressure {

std::int32_t calculateSpl(const SplInputs& inputs, const Catalogue& catalogue,
                          const NumberFormat& format)
{
    // The distance enters as a double, the integers exactly.
    const double distance = arith::toDouble(readRegionalDecimal(inputs.distanceText, format));
    std::int32_t maximumSpl = 0;
    switch (inputs.mode) {
    case SourceMode::Passive:
        maximumSpl = arith::toInt32(std::int64_t{inputs.sensitivity} +
                                    arith::roundHalfEven(10 * arith::log10(inputs.power)));
        break;
    case SourceMode::Active: maximumSpl = inputs.activeSpl; break;
    case SourceMode::Catalogue: maximumSpl = catalogue.ratedSpl(inputs.catalogueIndex); break;
    }

    const std::int64_t distanceLoss = arith::roundHalfEven(20 * arith::log10(distance));
    // A loss beyond the 64-bit range was a fault above, so this difference cannot overflow.
    return arith::toInt32(std::int64_t{maximumSpl} - distanceLoss);
}

} // namespace veltrane::sound_pressure
