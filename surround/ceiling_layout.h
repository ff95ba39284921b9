#pragma once

// Speakers in a ceiling laid out as a grid: from the speaker's dispersion angle and the heights of
// the ceiling and of the listeners' ears, the circle each speaker covers at ear height; from the
// overlap wanted between circles and the grid's pattern, how far apart the speakers go; from the
// room's length and width, how many it takes and where they go.

#include "common/arithmetic.h"
#include "common/numbers.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <vector>

namespace veltrane::surround {

enum class CeilingPattern {
    Square,    // rows one step apart, each speaker level with its neighbours in the next row
    Hexagonal, // rows s·√3/2 apart, every second row half a step along
};

// How far neighbouring circles of coverage (radius r) reach into each other.
enum class CeilingOverlap {
    EdgeToEdge, // the circles touch: spacing 2r
    Minimum,    // just no gap between the circles: r·√2 (square), r·√3 (hexagonal)
    Full,       // each circle reaches its neighbours' centres: spacing r
};

struct CeilingInputs {
    int angle = 90; // the dispersion angle in whole degrees, 1 to 180
    QString ceilingHeightText;
    QString earHeightText;
    QString lengthText;
    QString widthText;
    CeilingPattern pattern = CeilingPattern::Square;
    CeilingOverlap overlap = CeilingOverlap::Minimum;
};

// Metres from one corner of the room: x along its length, y across its width.
struct SpeakerPosition {
    long double x = 0;
    long double y = 0;
};

// More speakers than this along the room's length, or more rows, is no layout a room can take:
// such counts fail.
inline constexpr std::int64_t maximumAlongASide = 99'999;

// More speakers than this are counted but not placed one by one: a plan cannot show them apart,
// and a list of them could take more memory than the machine has.
inline constexpr std::int64_t maximumPlacedSpeakers = 10'000;

// The speakers are evened out over the floor: perRow = ⌈L / s⌉ along and rows = ⌈W / pitch⌉
// across, s and the pitch being the most the overlap allows; then spacing = L / perRow and
// rowPitch = W / rows, never more than those, with the outer speakers and rows half a step from
// the walls.
// Hexagonal: m = ⌈W / (s·√3/2)⌉ rows, evened out across as above, so that between rows no point
// lies farther from its three nearest speakers than at the overlap's own pitch; the second,
// fourth... rows stand half a step along, midway between their neighbours, one fewer of them and
// so a whole step from the end walls, where strips may stay uncovered: the layout states the share
// of the floor covered.
struct CeilingLayout {
    long double length = 0; // of the room
    long double width = 0;
    CeilingPattern pattern = CeilingPattern::Square;

    // Infinite at 180°, where the circle has no edge: then there is no grid, every count is 0
    // and the spacings are infinite too.
    long double coverageRadius = 0;   // r, at ear height
    long double coverageDiameter = 0; // D = 2r
    long double largestSpacing = 0;   // s, the overlap's: 2r, r·√2 or r·√3, or r
    long double largestRowPitch = 0;  // s, or s·√3/2 (hexagonal)
    long double spacing = 0;          // between neighbours in a row: L / perRow
    long double rowPitch = 0;         // between neighbouring rows: W / rows

    std::int64_t rows = 0;
    std::int64_t perRow = 0;        // in the first row and every second one after it
    std::int64_t perShiftedRow = 0; // in the rows between: perRow − 1 (hexagonal), else perRow
    std::int64_t total = 0;         // the speakers of all the rows

    // From each end wall to the outer speakers of the unshifted rows (spacing / 2), to those of the
    // shifted rows (spacing, or spacing / 2 where no row is shifted), and from each side wall to
    // the first and last rows (rowPitch / 2).
    long double lengthMargin = 0;
    long double shiftedLengthMargin = 0;
    long double widthMargin = 0;

    // Of the floor at ear height, the part inside at least one circle: 0 to 1, worked out from the
    // circles' arcs, not sampled. 1 at 180°.
    long double coveredShare = 0;

    // Row by row, each along the length; empty beyond maximumPlacedSpeakers.
    std::vector<SpeakerPosition> speakers;

    bool bounded() const { return std::isfinite(coverageRadius); }
    bool hasShiftedRows() const { return rows > 1 && perShiftedRow < perRow; }
};

// The covered share in tenths of a percent, 0 to 1000, rounded down: 100,0 % only where no gap is
// left, and a gap never hidden by rounding up.
std::int64_t coveredPermille(const CeilingLayout& layout);
// The same in per cent as the results show it, one decimal ("99,9").
QString coveredPercentText(const CeilingLayout& layout, const NumberFormat& format);

// Whether `point` (metres from the first corner) lies inside a circle of the layout, found from
// the nearest speaker of each row within reach, so that it answers for layouts too large to place.
bool isCovered(const CeilingLayout& layout, SpeakerPosition point);

// The area of the rectangle from (0, 0) to `corner` inside at least one circle of `radius` around
// `centres`: exact but for rounding, from the arcs that bound the covered part.
long double coveredArea(const std::vector<SpeakerPosition>& centres, long double radius,
                        SpeakerPosition corner);

// Reads the inputs in the order of the fields (ceiling height, ear height, length, width) and
// stops at the first that fails: a text that is no number, a length or width of 0 or less, an
// angle outside 1 to 180 or a count beyond maximumAlongASide throws CalculationFailure; so does a
// ceiling height not above the ear height, with an explanation of its own (no speaker there can
// cover the listeners).
CeilingLayout ceilingLayout(const CeilingInputs& inputs, const NumberFormat& format);

} // namespace veltrane::surround
