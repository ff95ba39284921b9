/*
 * Looks up the angle and the spacing factor of a track bar position and turns the typed texts into
 * the three result texts. The count reads back the spacing text written just before it, so the
 * steps keep their order.
 */
#include "spacing.h"

#include "common/arithmetic.h"

namespace veltrane::surround {

std::optional<int> angleDegrees(int position)
{
    if (position < 0 || position >= int(angleSteps.size()))
        return std::nullopt;
    return angleSteps[position].degrees;
}

void SurroundSpacing::calculate(const SurroundInputs& inputs, SurroundLabels& labels,
                                const NumberFormat& format)
{
    // A position outside the table keeps the factor of the calculation before, 0 at first.
    if (inputs.angleStep >= 0 && inputs.angleStep < int(angleSteps.size()))
        spacingFactor = angleSteps[inputs.angleStep].spacingFactor;

    const long double distance = readRegionalDecimal(inputs.distanceText, format);
    labels.spacing = groupedTwoDecimalText(arith::finite(distance * spacingFactor), format);

    const long double width = readRegionalDecimal(inputs.widthText, format);
    // With 2.1, position 5 and 8.2: 2.1 × 1.4 = 2.94, then 8.2 / 2.94 ≈ 2.79, so 3.
    const long double shownSpacing = readRegionalDecimal(labels.spacing, format);
    labels.count = QString::number(arith::roundHalfEven(arith::divide(width, shownSpacing)));

    const long double distanceAgain = readRegionalDecimal(inputs.distanceText, format);
    labels.maximumDistance = groupedTwoDecimalText(arith::finite(distanceAgain * 2), format);
}

} // namespace veltrane::surround
