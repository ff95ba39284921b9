#pragma once

// Surround speakers along a wall or in the ceiling: from the distance to the zone of even
// coverage and the speaker's dispersion angle, the spacing between neighbours; from the zone's
// width, how many speakers it needs; and the maximum coverage distance.

#include "common/numbers.h"

#include <QString>

#include <array>
#include <optional>

namespace veltrane::surround {

struct AngleStep {
    int degrees; // shown beside the track bar
    long double spacingFactor;
};

// The track bar's ten positions.
inline constexpr std::array<AngleStep, 10> angleSteps = {{
    {45, 0.75L},
    {50, 0.85L},
    {60, 1.0L},
    {70, 1.15L},
    {80, 1.25L},
    {90, 1.4L},
    {100, 1.6L},
    {120, 1.75L},
    {150, 1.9L},
    {180, 2.0L},
}};

// The angle of a track bar position; nothing outside the table.
std::optional<int> angleDegrees(int position);

struct SurroundInputs {
    QString distanceText;
    int angleStep = 5; // the track bar's position
    QString widthText;
};

// The three result labels' texts; a calculation rewrites them one by one.
struct SurroundLabels {
    QString spacing;         // spacingResultLabel
    QString count;           // countResultLabel
    QString maximumDistance; // maximumDistanceResultLabel
};

struct SurroundSpacing {
    long double spacingFactor = 0; // kept between calculations

    // Writes the results into `labels` in order. Throws CalculationFailure at the first failing
    // step; the labels written before it keep their new text. The count divides by the spacing
    // as shown, re-read from its label text.
    void calculate(const SurroundInputs& inputs, SurroundLabels& labels,
                   const veltrane::NumberFormat& format);
};

} // namespace veltrane::surround
