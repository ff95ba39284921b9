#include "ceiling_layout.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace veltrane::surround {

CeilingNotAboveEars::CeilingNotAboveEars()
    : CalculationFailure("the ceiling is not above the ears")
{}

namespace {

// A length or width: a number above 0.
long double readRoomSide(const QString& text, const NumberFormat& format)
{
    const long double side = readRegionalDecimal(text, format);
    if (side <= 0)
        throw CalculationFailure("a room side of 0 or less");
    return side;
}

// How many speakers, `ratio` steps apart, it takes to span a side: ⌈ratio⌉, at least 1. The inputs
// are decimal texts, not exact in binary, so a ratio that is a whole number on paper (6 m at a
// step of 1,5 m) can come out a few units of its last digit above it; within a relative 1e-15 of
// the whole number below, it counts as that number, not as one speaker more.
std::int64_t speakerCount(long double ratio)
{
    arith::finite(ratio);
    const long double count = std::ceil(ratio - ratio * 1e-15L);
    if (count > static_cast<long double>(maximumAlongASide))
        throw CalculationFailure("more speakers along a side than a room can take");
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(count));
}

long double spacingFor(long double radius, CeilingPattern pattern, CeilingOverlap overlap)
{
    switch (overlap) {
    case CeilingOverlap::EdgeToEdge: return 2 * radius;
    case CeilingOverlap::Minimum:
        // Where three circles (hexagonal) or four (square) meet in one point.
        return radius * std::sqrt(pattern == CeilingPattern::Hexagonal ? 3.0L : 2.0L);
    case CeilingOverlap::Full: return radius;
    }
    throw CalculationFailure("an unknown overlap");
}

void placeSpeakers(CeilingLayout& layout)
{
    layout.speakers.reserve(static_cast<std::size_t>(layout.total));
    for (std::int64_t row = 0; row < layout.rows; ++row) {
        const bool shifted = row % 2 == 1 && layout.perShiftedRow < layout.perRow;
        const long double y = layout.widthMargin + static_cast<long double>(row) * layout.rowPitch;
        const long double first = layout.lengthMargin + (shifted ? layout.spacing / 2 : 0);
        const std::int64_t count = row % 2 == 1 ? layout.perShiftedRow : layout.perRow;
        for (std::int64_t i = 0; i < count; ++i)
            layout.speakers.push_back({first + static_cast<long double>(i) * layout.spacing, y});
    }
}

} // namespace

CeilingLayout ceilingLayout(const CeilingInputs& inputs, const NumberFormat& format)
{
    if (inputs.angle < 1 || inputs.angle > 180)
        throw CalculationFailure("an angle outside 1 to 180 degrees");

    const long double ceilingHeight = readRegionalDecimal(inputs.ceilingHeightText, format);
    const long double earHeight = readRegionalDecimal(inputs.earHeightText, format);
    if (ceilingHeight <= earHeight)
        throw CeilingNotAboveEars();
    CeilingLayout layout;
    layout.length = readRoomSide(inputs.lengthText, format);
    layout.width = readRoomSide(inputs.widthText, format);
    layout.pattern = inputs.pattern;
    const bool hexagonal = inputs.pattern == CeilingPattern::Hexagonal;

    const long double drop = arith::finite(ceilingHeight - earHeight);
    if (inputs.angle == 180) {
        // tan 90° has no value: the circle has no edge and no grid is needed.
        constexpr long double unbounded = std::numeric_limits<long double>::infinity();
        layout.coverageRadius = layout.coverageDiameter = unbounded;
        layout.spacing = layout.rowPitch = unbounded;
        return layout;
    }
    const long double halfAngle =
        static_cast<long double>(inputs.angle) * std::numbers::pi_v<long double> / 360;
    layout.coverageRadius = arith::finite(drop * std::tan(halfAngle));
    layout.coverageDiameter = arith::finite(2 * layout.coverageRadius);
    layout.spacing =
        arith::finite(spacingFor(layout.coverageRadius, inputs.pattern, inputs.overlap));
    layout.rowPitch = hexagonal ? layout.spacing * std::sqrt(3.0L) / 2 : layout.spacing;

    layout.perRow = speakerCount(arith::divide(layout.length, layout.spacing));
    layout.rows = speakerCount(arith::divide(layout.width, layout.rowPitch));
    // A single speaker a row has no neighbours to stand between: the rows stay unshifted.
    layout.perShiftedRow = hexagonal && layout.perRow > 1 ? layout.perRow - 1 : layout.perRow;
    const std::int64_t shiftedRows = layout.rows / 2;
    // Within maximumAlongASide each way, no count comes near the 64-bit range.
    layout.total = (layout.rows - shiftedRows) * layout.perRow + shiftedRows * layout.perShiftedRow;

    layout.lengthMargin =
        (layout.length - static_cast<long double>(layout.perRow - 1) * layout.spacing) / 2;
    layout.widthMargin =
        (layout.width - static_cast<long double>(layout.rows - 1) * layout.rowPitch) / 2;

    if (layout.total <= maximumPlacedSpeakers)
        placeSpeakers(layout);
    return layout;
}

} // namespace veltrane::surround
