#include "ceiling_layout.h"

#include <QPointF>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace veltrane::testing {

// How a calculation ended.
enum class Outcome { Layout, InputError, CeilingNotAboveEars };

} // namespace veltrane::testing

Q_DECLARE_METATYPE(veltrane::surround::CeilingPattern)
Q_DECLARE_METATYPE(veltrane::surround::CeilingOverlap)
Q_DECLARE_METATYPE(veltrane::testing::Outcome)

namespace veltrane::testing {

using surround::CeilingInputs;
using surround::CeilingLayout;
using surround::CeilingOverlap;
using surround::CeilingPattern;

namespace {

const NumberFormat russian{QStringLiteral(","), QStringLiteral("\u00A0")};

constexpr auto square = CeilingPattern::Square;
constexpr auto hexagonal = CeilingPattern::Hexagonal;
constexpr auto edgeToEdge = CeilingOverlap::EdgeToEdge;
constexpr auto minimum = CeilingOverlap::Minimum;
constexpr auto full = CeilingOverlap::Full;

struct Attempt {
    Outcome outcome = Outcome::Layout;
    CeilingLayout layout;
};

Attempt attempt(const CeilingInputs& inputs)
{
    Attempt result;
    try {
        result.layout = surround::ceilingLayout(inputs, russian);
    } catch (const CalculationFailure& failure) {
        result.outcome = failure.explanation() == "Высота потолка должна быть больше высоты ушей."
                             ? Outcome::CeilingNotAboveEars
                             : Outcome::InputError;
    }
    return result;
}

// Two decimals as the window shows them; "∞" for the circle at 180°.
QString shown(long double value)
{
    return std::isinf(value) ? QStringLiteral("∞") : groupedTwoDecimalText(value, russian);
}

} // namespace

class TestCeilingLayout final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void positions_data();
    void positions();
    void manySpeakersAreCountedNotPlaced_data();
    void manySpeakersAreCountedNotPlaced();
    void coveredArea_data();
    void coveredArea();
    void coveredShareAtAnyScale_data();
    void coveredShareAtAnyScale();
    void pointsCovered_data();
    void pointsCovered();
    void pointsCoveredAsByEverySpeaker_data();
    void pointsCoveredAsByEverySpeaker();
};

void TestCeilingLayout::layout_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("ceiling");
    QTest::addColumn<QString>("ears");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<CeilingPattern>("pattern");
    QTest::addColumn<CeilingOverlap>("overlap");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("largestSpacing"); // the overlap's s
    QTest::addColumn<QString>("steps");          // along × across, as laid out
    QTest::addColumn<QList<qint64>>("counts");   // rows, per row, per shifted row, total
    QTest::addColumn<QString>("walls");          // end walls × the shifted rows' × side walls
    QTest::addColumn<qint64>("permille");        // of the floor covered, rounded down

    const auto row = [](const char* name, int angle, const char* ceiling, const char* ears,
                        const char* length, const char* width, CeilingPattern pattern,
                        CeilingOverlap overlap, const char* diameter, const char* largestSpacing,
                        const char* steps, const QList<qint64>& counts, const char* walls,
                        qint64 permille) {
        QTest::newRow(name) << angle << ceiling << ears << length << width << pattern << overlap
                            << Outcome::Layout << diameter << largestSpacing << steps << counts
                            << walls << permille;
    };
    // r = (H − h)·tan(θ/2); n = ⌈L / s⌉ a row, m = ⌈W / pitch⌉ rows; steps L / n and W / m. The
    // figures were worked out apart from this code at 40 digits, the covered share by summing the
    // covered length of 100 000 and of 200 000 strips across the floor (ceiling_figures.py here),
    // which agreed to 5 decimals of a percent.
    // 1.5·tan 45° = 1.5; s = 1.5·√2 = 2.1213; 6 / s = 2.83 → 3 of 2 m; 4 / s = 1.89 → 2 of 2 m.
    // A square grid with steps within r·√2 leaves no gap.
    row("the panel's first inputs", 90, "2,7", "1,2", "6", "4", square, minimum, "3,00", "2,12",
        "2,00 × 2,00", {2, 3, 3, 6}, "1,00 × 1,00 × 1,00", 1000);
    // s = 1.5·√3 = 2.5981, pitch at most 2.25; 6 / s → 3 of 2 m, 5 / 2.25 = 2.22 → 3 rows of
    // 1.667 m: 3 + 2 + 3. The middle row's two stand 2 m from the end walls: 97.45 % covered.
    row("hexagonal, minimum: 6 × 5 m", 90, "2,7", "1,2", "6", "5", hexagonal, minimum, "3,00",
        "2,60", "2,00 × 1,67", {3, 3, 2, 8}, "1,00 × 2,00 × 0,83", 974);
    // 1.8·tan 30° = 1.0392; s = 2r = 2.0785; 7 / s = 3.37 → 4 of 1.75; 5 / s = 2.41 → 3 of 1.667.
    // Circles that touch at most leave gaps: 95.82 %.
    row("edge to edge", 60, "3", "1,2", "7", "5", square, edgeToEdge, "2,08", "2,08", "1,75 × 1,67",
        {3, 4, 4, 12}, "0,88 × 0,88 × 0,83", 958);
    // 0.7·tan 60° = 1.2124 = s, pitch at most 1.05; 5 / s = 4.12 → 5 of 1 m; 3.65 / 1.05 = 3.48 →
    // 4 rows of 0.9125: 5, 4, 5, 4.
    row("hexagonal, full", 120, "2,4", "1,7", "5", "3,65", hexagonal, full, "2,42", "1,21",
        "1,00 × 0,91", {4, 5, 4, 18}, "0,50 × 1,00 × 0,46", 1000);
    // Standing: 1.3·tan 75° = 4.8517; s = r·√2 = 6.8613; 12 / s → 2 of 6 m; 8 / s → 2 of 4 m.
    row("wide angle, standing", 150, "3", "1,7", "12", "8", square, minimum, "9,70", "6,86",
        "6,00 × 4,00", {2, 2, 2, 4}, "3,00 × 3,00 × 2,00", 1000);
    // Whole numbers on paper: s = 1.5·tan 30°·√3 = 1.5 exactly, 6 / 1.5 = 4, not 5;
    // 3 / 1.299 = 2.31 → 3 rows of 1 m: 4, 3, 4; 95.89 %.
    row("a whole number of steps is no step more", 60, "2,7", "1,2", "6", "3", hexagonal, minimum,
        "1,73", "1,50", "1,50 × 1,00", {3, 4, 3, 11}, "0,75 × 1,50 × 0,50", 958);
    // s = 2·1.5·tan 45° = 3 exactly: 6 / 3 = 2, 4.5 / 3 = 1.5 → 2 of 2.25; 89.61 %.
    row("tan 45° is 1", 90, "2,7", "1,2", "6", "4,5", square, edgeToEdge, "3,00", "3,00",
        "3,00 × 2,25", {2, 2, 2, 4}, "1,50 × 1,50 × 1,13", 896);
    // s = 2·0.8·tan 45° = 1.6: 8 / 1.6 = 5 and 4.8 / 1.6 = 3 on paper, a little more in binary.
    // Touching circles each in a square of their diameter: π/4 of the floor.
    row("whole steps along and across", 90, "2,5", "1,7", "8", "4,8", square, edgeToEdge, "1,60",
        "1,60", "1,60 × 1,60", {3, 5, 5, 15}, "0,80 × 0,80 × 0,80", 785);
    // A room narrower than a step still gets its row of one; one speaker a row is not shifted.
    // 2 / 2.598 = 0.77 → 1; 8.25 / 2.25 = 3.67 → 4 rows of 2.0625.
    row("a room narrower than a step", 90, "2,7", "1,2", "2", "8,25", hexagonal, minimum, "3,00",
        "2,60", "2,00 × 2,06", {4, 1, 1, 4}, "1,00 × 1,00 × 1,03", 1000);
    // r = s = 2.7: 6 / 2.7 = 2.22 → 3, 4 / 2.7 = 1.48 → 2.
    row("ears at the floor", 90, "2,7", "0", "6", "4", square, full, "5,40", "2,70", "2,00 × 2,00",
        {2, 3, 3, 6}, "1,00 × 1,00 × 1,00", 1000);
    // 1.5·tan 22.5° = 0.62132 = s; 10^4 / s = 16094.757 → 16095 a side of 0.62131, 16095² in all;
    // steps within r leave no gap.
    row("a large room", 45, "2,7", "1,2", "1E4", "1E4", square, full, "1,24", "0,62", "0,62 × 0,62",
        {16095, 16095, 16095, 259049025}, "0,31 × 0,31 × 0,31", 1000);
    // 1.5·tan 89.5° = 171.883; s = r·√2 = 243.08: one speaker in the middle.
    row("179 degrees", 179, "2,7", "1,2", "6", "4", square, minimum, "343,77", "243,08",
        "6,00 × 4,00", {1, 1, 1, 1}, "3,00 × 3,00 × 2,00", 1000);
    // At 180° the circle has no edge: no grid, and no error.
    row("180 degrees", 180, "2,7", "1,2", "6", "4", square, minimum, "∞", "∞", "∞ × ∞",
        {0, 0, 0, 0}, "0,00 × 0,00 × 0,00", 1000);
    row("180 degrees, hexagonal", 180, "3", "1,7", "12", "8", hexagonal, edgeToEdge, "∞", "∞",
        "∞ × ∞", {0, 0, 0, 0}, "0,00 × 0,00 × 0,00", 1000);
    // A step centred in the room put the outer speakers 1 mm from the end walls: (2.6 − s) / 2.
    // Evened out: 2 of 1.3 m, 30 / 2.25 = 13.3 → 14 rows of 2.143, the shifted rows' one speaker
    // in the middle; 99.89 %.
    row("a narrow long room, hexagonal: no speaker by a wall", 90, "2,7", "1,2", "2,6", "30",
        hexagonal, minimum, "3,00", "2,60", "1,30 × 2,14", {14, 2, 1, 21}, "0,65 × 1,30 × 1,07",
        998);
    // 5 / 2.598 → 2 of 2.5 m, 3.5 / 2.25 → 2 rows of 1.75: 2 and 1, the one in the middle 2.5 m
    // from the end walls: 83.38 % covered, not a grid without gaps.
    row("hexagonal, minimum: 5 × 3,5 m", 90, "2,7", "1,2", "5", "3,5", hexagonal, minimum, "3,00",
        "2,60", "2,50 × 1,75", {2, 2, 1, 3}, "1,25 × 2,50 × 0,88", 833);
    // Angles between the track bar's steps. 1.5·tan 55° = 2.1422; s = r·√3 = 3.7104, pitch at most
    // 3.2133: 2 of 3 m, 2 rows of 2 m; 90.98 %.
    row("110 degrees", 110, "2,7", "1,2", "6", "4", hexagonal, minimum, "4,28", "3,71",
        "3,00 × 2,00", {2, 2, 1, 3}, "1,50 × 3,00 × 1,00", 909);
    // 1.8·tan 70° = 4.9455, s = 2r = 9.8909: one speaker; its circle misses the corners: 95.97 %.
    row("140 degrees, one speaker", 140, "3", "1,2", "9", "7", hexagonal, edgeToEdge, "9,89",
        "9,89", "9,00 × 7,00", {1, 1, 1, 1}, "4,50 × 4,50 × 3,50", 959);
    // s = 1.5 (60°), 2 / 1.299 → 2 rows of 1 m: 4 and 3; 91.16 %.
    row("two rows, hexagonal", 60, "2,7", "1,2", "6", "2", hexagonal, minimum, "1,73", "1,50",
        "1,50 × 1,00", {2, 4, 3, 7}, "0,75 × 1,50 × 0,50", 911);
    // Larger than the grids the share is worked out from: 40 / 2.598 → 16 of 2.5 m, 30 / 2.25 →
    // 14 rows of 2.143, 7 × 16 + 7 × 15; 97.69 %. With 33 m, 15 rows of 2.2, the last one
    // unshifted; 97.77 %.
    row("217 speakers, hexagonal", 90, "2,7", "1,2", "40", "30", hexagonal, minimum, "3,00", "2,60",
        "2,50 × 2,14", {14, 16, 15, 217}, "1,25 × 2,50 × 1,07", 976);
    row("233 speakers, hexagonal, an odd count of rows", 90, "2,7", "1,2", "40", "33", hexagonal,
        minimum, "3,00", "2,60", "2,50 × 2,20", {15, 16, 15, 233}, "1,25 × 2,50 × 1,10", 977);
    // Too many to place one by one, still covered as laid out: 300 / 2.598 = 115.5 → 116 of
    // 2.5862, 200 / 2.25 = 88.9 → 89 rows of 2.2472, 45 × 116 + 44 × 115; 99.63 %.
    row("10 280 speakers, hexagonal", 90, "2,7", "1,2", "300", "200", hexagonal, minimum, "3,00",
        "2,60", "2,59 × 2,25", {89, 116, 115, 10280}, "1,29 × 2,59 × 1,12", 996);
    const auto failing = [](const char* name, int angle, const char* ceiling, const char* ears,
                            const char* length, const char* width, Outcome outcome) {
        QTest::newRow(name) << angle << ceiling << ears << length << width << square << minimum
                            << outcome << ""
                            << ""
                            << "" << QList<qint64>() << "" << qint64(0);
    };
    const auto above = Outcome::CeilingNotAboveEars;
    const auto input = Outcome::InputError;
    failing("ceiling at ear height", 90, "1,2", "1,2", "6", "4", above);
    failing("ceiling below the ears", 90, "1,5", "1,7", "6", "4", above);
    failing("ceiling below the ears at 180 degrees", 180, "1", "1,2", "6", "4", above);
    // The fields are read in their order: the heights come before the room.
    failing("ceiling below the ears and no length", 90, "1", "1,2", "x", "4", above);
    failing("no ceiling height and the ears above it", 90, "два", "3", "6", "4", input);
    failing("ear height with a point", 90, "2,7", "1.2", "6", "4", input);
    failing("empty length", 90, "2,7", "1,2", "", "4", input);
    failing("width in words", 90, "2,7", "1,2", "6", "четыре", input);
    failing("length 0", 90, "2,7", "1,2", "0", "4", input);
    failing("negative width", 90, "2,7", "1,2", "6", "-4", input);
    failing("width 0 at 180 degrees", 180, "2,7", "1,2", "6", "0", input);
    failing("a height difference beyond the range", 90, "1E4932", "-1E4932", "6", "4", input);
    // 10^30 / 0.62 steps, beyond 2^63.
    failing("a row beyond 64 bits", 45, "2,7", "1,2", "1E30", "4", input);
    failing("a total beyond 64 bits", 45, "2,7", "1,2", "1E10", "1E10", input);
    // 10^6 / 0.62132 = 1609475.7 speakers a side.
    failing("a room of 1000 km", 45, "2,7", "1,2", "1E6", "1E6", input);
    // 1 m above the ears at 90°, minimum overlap: s = √2 m, and 141420 / √2 = 99999,7.
    failing("100 000 speakers along the length", 90, "2,2", "1,2", "141420", "4", input);
    failing("100 000 rows", 90, "2,2", "1,2", "4", "141420", input);
    failing("an angle of 0", 0, "2,7", "1,2", "6", "4", input);
    failing("an angle beyond 180", 181, "2,7", "1,2", "6", "4", input);
}

void TestCeilingLayout::layout()
{
    QFETCH(int, angle);
    QFETCH(QString, ceiling);
    QFETCH(QString, ears);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(CeilingPattern, pattern);
    QFETCH(CeilingOverlap, overlap);
    QFETCH(Outcome, outcome);

    const Attempt result = attempt({angle, ceiling, ears, length, width, pattern, overlap});
    QCOMPARE(result.outcome, outcome);
    if (outcome != Outcome::Layout)
        return;
    const CeilingLayout& layout = result.layout;
    QTEST(shown(layout.coverageDiameter), "diameter");
    QTEST(shown(layout.largestSpacing), "largestSpacing");
    QTEST(QString(shown(layout.spacing) + QStringLiteral(" × ") + shown(layout.rowPitch)), "steps");
    QTEST((QList<qint64>{layout.rows, layout.perRow, layout.perShiftedRow, layout.total}),
          "counts");
    QTEST(QString(shown(layout.lengthMargin) + QStringLiteral(" × ") +
                  shown(layout.shiftedLengthMargin) + QStringLiteral(" × ") +
                  shown(layout.widthMargin)),
          "walls");
    QTEST(qint64(surround::coveredPermille(layout)), "permille");
    // Evened out, never wider than the overlap allows (but for the rounding of a whole number of
    // steps on paper).
    if (layout.bounded()) {
        QVERIFY(layout.spacing <= layout.largestSpacing * (1 + 1e-15L));
        QVERIFY(layout.rowPitch <= layout.largestRowPitch * (1 + 1e-15L));
    }
    QCOMPARE(layout.bounded(), angle < 180);
    // Every speaker is placed when there are few enough.
    QCOMPARE(qint64(layout.speakers.size()),
             layout.total <= surround::maximumPlacedSpeakers ? layout.total : 0);
}

void TestCeilingLayout::positions_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<CeilingPattern>("pattern");
    QTest::addColumn<QList<QPointF>>("speakers"); // x along the length, y across, in metres

    // At 90° under a ceiling 1.5 m above the ears, minimum overlap: steps of 2 m along in a 6 m
    // room, the outer speakers 1 m from the end walls.
    QTest::newRow("square, 2 rows of 3")
        << 90 << "6"
        << "4" << square
        << QList<QPointF>{{1.0, 1.0}, {3.0, 1.0}, {5.0, 1.0}, {1.0, 3.0}, {3.0, 3.0}, {5.0, 3.0}};
    // The middle row stands half a step along, midway between the speakers of the outer rows; the
    // rows 5/3 m apart.
    QTest::newRow("hexagonal, rows of 3, 2 and 3")
        << 90 << "6"
        << "5" << hexagonal
        << QList<QPointF>{{1.0, 5.0 / 6}, {3.0, 5.0 / 6},  {5.0, 5.0 / 6},  {2.0, 2.5},
                          {4.0, 2.5},     {1.0, 25.0 / 6}, {3.0, 25.0 / 6}, {5.0, 25.0 / 6}};
    QTest::newRow("hexagonal, rows of 4, 3 and 4")
        << 60 << "6"
        << "3" << hexagonal << QList<QPointF>{{0.75, 0.5}, {2.25, 0.5}, {3.75, 0.5}, {5.25, 0.5},
                                              {1.5, 1.5},  {3.0, 1.5},  {4.5, 1.5},  {0.75, 2.5},
                                              {2.25, 2.5}, {3.75, 2.5}, {5.25, 2.5}};
    // 8 / 2.25 → 4 rows of 2 m.
    QTest::newRow("hexagonal, one a row, unshifted")
        << 90 << "2"
        << "8" << hexagonal << QList<QPointF>{{1.0, 1.0}, {1.0, 3.0}, {1.0, 5.0}, {1.0, 7.0}};
}

void TestCeilingLayout::positions()
{
    QFETCH(int, angle);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(CeilingPattern, pattern);
    QFETCH(QList<QPointF>, speakers);

    const Attempt result = attempt({angle, "2,7", "1,2", length, width, pattern, minimum});
    QCOMPARE(result.outcome, Outcome::Layout);
    const CeilingLayout& layout = result.layout;
    QCOMPARE(qsizetype(layout.speakers.size()), speakers.size());
    QCOMPARE(qint64(layout.speakers.size()), layout.total);
    long double left = layout.length, right = 0, top = layout.width, bottom = 0;
    for (qsizetype i = 0; i < speakers.size(); ++i) {
        const surround::SpeakerPosition& speaker = layout.speakers[std::size_t(i)];
        QVERIFY2(std::fabs(speaker.x - speakers[i].x()) < 1e-12L &&
                     std::fabs(speaker.y - speakers[i].y()) < 1e-12L,
                 qPrintable(QStringLiteral("speaker %1 at %2, %3")
                                .arg(i)
                                .arg(double(speaker.x))
                                .arg(double(speaker.y))));
        left = std::min(left, speaker.x);
        right = std::max(right, speaker.x);
        top = std::min(top, speaker.y);
        bottom = std::max(bottom, speaker.y);
    }
    // The distances the panel states are those of the outermost speakers drawn, on both sides.
    QVERIFY(std::fabs(left - layout.lengthMargin) < 1e-15L);
    QVERIFY(std::fabs(layout.length - right - layout.lengthMargin) < 1e-15L);
    QVERIFY(std::fabs(top - layout.widthMargin) < 1e-15L);
    QVERIFY(std::fabs(layout.width - bottom - layout.widthMargin) < 1e-15L);
    // Each row's first speaker stands as far from the end wall as the panel says.
    int row = -1;
    for (std::size_t i = 0; i < layout.speakers.size(); ++i) {
        if (i > 0 && layout.speakers[i - 1].y == layout.speakers[i].y)
            continue;
        ++row;
        const bool shifted = row % 2 == 1 && layout.hasShiftedRows();
        QVERIFY(std::fabs(layout.speakers[i].x -
                          (shifted ? layout.shiftedLengthMargin : layout.lengthMargin)) < 1e-15L);
    }
}

void TestCeilingLayout::manySpeakersAreCountedNotPlaced_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("placed");

    // 1 m above the ears at 90°, full overlap: r = s = 1 m, so a 100 m square room takes 100².
    QTest::newRow("10 000, placed") << "100" << qint64(10'000) << true;
    QTest::newRow("10 100, counted") << "100,5" << qint64(10'100) << false;
    // The most a row takes: 100 rows of 99 999.
    QTest::newRow("99 999 a row, counted") << "99999" << qint64(9'999'900) << false;
}

void TestCeilingLayout::manySpeakersAreCountedNotPlaced()
{
    QFETCH(QString, length);
    QFETCH(qint64, total);
    QFETCH(bool, placed);

    const Attempt result = attempt({90, "2,2", "1,2", length, "100", square, full});
    QCOMPARE(result.outcome, Outcome::Layout);
    QCOMPARE(result.layout.total, total);
    QCOMPARE(result.layout.speakers.size(), placed ? std::size_t(total) : 0);
}

void TestCeilingLayout::coveredArea_data()
{
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("corner"); // the floor from (0, 0) to here
    QTest::addColumn<double>("area");

    constexpr double pi = 3.14159265358979323846;
    const QPointF room(4, 4);
    QTest::newRow("none") << QList<QPointF>() << 1.0 << room << 0.0;
    QTest::newRow("one inside") << QList<QPointF>{{2, 2}} << 1.0 << room << pi;
    QTest::newRow("the same circle twice") << QList<QPointF>{{2, 2}, {2, 2}} << 1.0 << room << pi;
    QTest::newRow("on the first corner") << QList<QPointF>{{0, 0}} << 1.0 << room << pi / 4;
    QTest::newRow("on the far corner") << QList<QPointF>{{4, 4}} << 1.0 << room << pi / 4;
    QTest::newRow("on a side wall") << QList<QPointF>{{2, 0}} << 1.0 << room << pi / 2;
    QTest::newRow("on the far end wall") << QList<QPointF>{{4, 2}} << 1.0 << room << pi / 2;
    // A segment of height 0.5 beyond x = 4 cut off: r²·acos(0.5) − 0.5·√0.75 = π/3 − √3/4.
    QTest::newRow("cut by the far end wall")
        << QList<QPointF>{{3.5, 2}} << 1.0 << room << pi - (pi / 3 - std::sqrt(3.0) / 4);
    // Two circles 1 apart share a lens of 2·acos(1/2) − (1/2)·√3 = 2π/3 − √3/2.
    QTest::newRow("two overlapping") << QList<QPointF>{{1.5, 2}, {2.5, 2}} << 1.0 << room
                                     << 2 * pi - (2 * pi / 3 - std::sqrt(3.0) / 2);
    QTest::newRow("four touching")
        << QList<QPointF>{{1, 1}, {3, 1}, {1, 3}, {3, 3}} << 1.0 << room << 4 * pi;
    QTest::newRow("larger than the room") << QList<QPointF>{{1, 1}} << 10.0 << QPointF(2, 3) << 6.0;
    // A quarter each; on the far end wall they cover 0 to 1 and 3 to 4, apart.
    QTest::newRow("along the far wall, apart")
        << QList<QPointF>{{4, 0}, {4, 4}} << 1.0 << room << pi / 2;
}

void TestCeilingLayout::coveredArea()
{
    QFETCH(QList<QPointF>, centres);
    QFETCH(double, radius);
    QFETCH(QPointF, corner);
    QFETCH(double, area);

    std::vector<surround::SpeakerPosition> speakers;
    for (const QPointF centre : centres)
        speakers.push_back({centre.x(), centre.y()});
    const long double covered = surround::coveredArea(speakers, radius, {corner.x(), corner.y()});
    QVERIFY2(std::fabs(covered - area) < 1e-12L,
             qPrintable(QString::number(double(covered), 'g', 17)));
}

void TestCeilingLayout::coveredShareAtAnyScale_data()
{
    QTest::addColumn<QString>("ceiling"); // above ears at the floor
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");

    // 90°, hexagonal, edge to edge: r = H, s = 2H, pitch at most H·√3. A room of 4H × 3H takes 2
    // of 2H a row and 2 rows of 1.5H, the second row's one speaker in the middle: 70.96 % covered
    // (ceiling_figures.py), whatever H is, where a length squared is far beyond the range too.
    QTest::newRow("1 m") << "1"
                         << "4"
                         << "3";
    QTest::newRow("1E2500 m") << "1E2500"
                              << "4E2500"
                              << "3E2500";
    QTest::newRow("1E-2500 m") << "1E-2500"
                               << "4E-2500"
                               << "3E-2500";
}

void TestCeilingLayout::coveredShareAtAnyScale()
{
    QFETCH(QString, ceiling);
    QFETCH(QString, length);
    QFETCH(QString, width);

    const Attempt result = attempt({90, ceiling, "0", length, width, hexagonal, edgeToEdge});
    QCOMPARE(result.outcome, Outcome::Layout);
    QCOMPARE((QList<qint64>{result.layout.rows, result.layout.perRow, result.layout.total}),
             (QList<qint64>{2, 2, 3}));
    QCOMPARE(surround::coveredPermille(result.layout), 709);
}

void TestCeilingLayout::pointsCovered_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("covered");

    // 90°, hexagonal, minimum, r = 1.5. 6 × 5 m: rows at 5/6, 2.5 and 25/6 m, speakers at 1, 3, 5
    // and, in the middle row, 2 and 4.
    QTest::newRow("beside a speaker") << "6"
                                      << "5" << QPointF(1.6, 5.0 / 6) << true;
    // √(0.95² + 0.783²) = 1.23 from the first speaker.
    QTest::newRow("the first corner") << "6"
                                      << "5" << QPointF(0.05, 0.05) << true;
    // 1.92 and 1.95 from the nearest speakers.
    QTest::newRow("by the first end wall, between the rows") << "6"
                                                             << "5" << QPointF(0.05, 2.5) << false;
    QTest::newRow("by the far end wall, between the rows") << "6"
                                                           << "5" << QPointF(5.95, 2.5) << false;
    // 300 × 200 m, too many to place: rows 2.2472 apart, speakers 2.5862 apart; the second row
    // (y = 3.3708) starts at 2.5862, the first and third at 1.2931: from (0.05, 3.3708) they are
    // 2.54 and 2.57 away.
    QTest::newRow("many, by the end wall, at a shifted row")
        << "300"
        << "200" << QPointF(0.05, 3.3708) << false;
    QTest::newRow("many, in the middle") << "300"
                                         << "200" << QPointF(150, 100) << true;
}

void TestCeilingLayout::pointsCovered()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QPointF, point);
    QFETCH(bool, covered);

    const Attempt result = attempt({90, "2,7", "1,2", length, width, hexagonal, minimum});
    QCOMPARE(result.outcome, Outcome::Layout);
    QCOMPARE(surround::isCovered(result.layout, {point.x(), point.y()}), covered);
}

void TestCeilingLayout::pointsCoveredAsByEverySpeaker_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<CeilingPattern>("pattern");
    QTest::addColumn<CeilingOverlap>("overlap");

    QTest::newRow("hexagonal, 217") << 90 << "40"
                                    << "30" << hexagonal << minimum;
    QTest::newRow("hexagonal, edge to edge") << 60 << "13"
                                             << "9" << hexagonal << edgeToEdge;
    QTest::newRow("square, edge to edge") << 75 << "11"
                                          << "7" << square << edgeToEdge;
    QTest::newRow("one speaker") << 140 << "9"
                                 << "7" << hexagonal << edgeToEdge;
}

// Asking the nearest speaker of each row answers as asking every speaker would.
void TestCeilingLayout::pointsCoveredAsByEverySpeaker()
{
    QFETCH(int, angle);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(CeilingPattern, pattern);
    QFETCH(CeilingOverlap, overlap);

    const Attempt result = attempt({angle, "2,7", "1,2", length, width, pattern, overlap});
    QCOMPARE(result.outcome, Outcome::Layout);
    const CeilingLayout& layout = result.layout;
    int covered = 0;
    constexpr int across = 97; // points a side, off the grid's steps
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < across; ++j) {
            const surround::SpeakerPosition point{layout.length * (i + 0.5L) / across,
                                                  layout.width * (j + 0.5L) / across};
            const bool byEvery = std::any_of(
                layout.speakers.begin(), layout.speakers.end(), [&](const auto& speaker) {
                    return std::hypot(point.x - speaker.x, point.y - speaker.y) <
                           layout.coverageRadius;
                });
            QCOMPARE(surround::isCovered(layout, point), byEvery);
            covered += byEvery ? 1 : 0;
        }
    }
    // Some of each, or the comparison would prove little.
    QVERIFY(covered > 0);
    QVERIFY(covered < across * across);
}

} // namespace veltrane::testing

QTEST_GUILESS_MAIN(veltrane::testing::TestCeilingLayout)
#include "tst_ceiling_layout.moc"
