#include "ceiling_layout.h"

#include <QPointF>
#include <QTest>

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
    } catch (const surround::CeilingNotAboveEars&) {
        result.outcome = Outcome::CeilingNotAboveEars;
    } catch (const CalculationFailure&) {
        result.outcome = Outcome::InputError;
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
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QList<qint64>>("counts"); // rows, per row, per shifted row, total
    QTest::addColumn<QString>("margins");      // along the length × across

    const auto row = [](const char* name, int angle, const char* ceiling, const char* ears,
                        const char* length, const char* width, CeilingPattern pattern,
                        CeilingOverlap overlap, const char* diameter, const char* spacing,
                        const QList<qint64>& counts, const char* margins) {
        QTest::newRow(name) << angle << ceiling << ears << length << width << pattern << overlap
                            << Outcome::Layout << diameter << spacing << counts << margins;
    };
    // r = (H − h)·tan(θ/2). The figures were worked out apart from this code, at 40 digits.
    // 1.5·tan 45° = 1.5; s = 1.5·√2 = 2.1213; 6 / s = 2.83 → 3; 4 / s = 1.89 → 2;
    // (6 − 2s)/2 = 0.8787, (4 − s)/2 = 0.9393.
    row("the panel's first inputs", 90, "2,7", "1,2", "6", "4", square, minimum, "3,00", "2,12",
        {2, 3, 3, 6}, "0,88 × 0,94");
    // s = 1.5·√3 = 2.5981, pitch = s·√3/2 = 2.25; 6 / s = 2.31 → 3; 5 / 2.25 = 2.22 → 3 rows;
    // the middle row holds 2: 3 + 2 + 3 = 8; (6 − 2s)/2 = 0.4019, (5 − 2·2.25)/2 = 0.25.
    row("hexagonal, minimum", 90, "2,7", "1,2", "6", "5", hexagonal, minimum, "3,00", "2,60",
        {3, 3, 2, 8}, "0,40 × 0,25");
    // 1.8·tan 30° = 1.0392; s = 2r = 2.0785; 7 / s = 3.37 → 4; 5 / s = 2.41 → 3;
    // (7 − 3s)/2 = 0.3823, (5 − 2s)/2 = 0.4215.
    row("edge to edge", 60, "3", "1,2", "7", "5", square, edgeToEdge, "2,08", "2,08", {3, 4, 4, 12},
        "0,38 × 0,42");
    // 0.7·tan 60° = 1.2124 = s; pitch = 1.05; 5 / s = 4.12 → 5; 3.65 / 1.05 = 3.48 → 4 rows of
    // 5, 4, 5, 4 = 18; (5 − 4s)/2 = 0.0751, (3.65 − 3·1.05)/2 = 0.25.
    row("hexagonal, full", 120, "2,4", "1,7", "5", "3,65", hexagonal, full, "2,42", "1,21",
        {4, 5, 4, 18}, "0,08 × 0,25");
    // Standing: 1.3·tan 75° = 4.8517; s = r·√2 = 6.8613; 12 / s = 1.75 → 2; 8 / s = 1.17 → 2;
    // (12 − s)/2 = 2.5694, (8 − s)/2 = 0.5694.
    row("wide angle, standing", 150, "3", "1,7", "12", "8", square, minimum, "9,70", "6,86",
        {2, 2, 2, 4}, "2,57 × 0,57");
    // Whole numbers on paper: s = 1.5·tan 30°·√3 = 1.5 exactly, 6 / 1.5 = 4, not 5;
    // 3 / (1.5·√3/2) = 2.31 → 3 rows of 4, 3, 4; (6 − 3·1.5)/2 = 0.75, (3 − 2·1.299)/2 = 0.2010.
    row("a whole number of steps is no step more", 60, "2,7", "1,2", "6", "3", hexagonal, minimum,
        "1,73", "1,50", {3, 4, 3, 11}, "0,75 × 0,20");
    // s = 2·1.5·tan 45° = 3 exactly: 6 / 3 = 2, 4.5 / 3 = 1.5 → 2; (6 − 3)/2, (4.5 − 3)/2.
    row("tan 45° is 1", 90, "2,7", "1,2", "6", "4,5", square, edgeToEdge, "3,00", "3,00",
        {2, 2, 2, 4}, "1,50 × 0,75");
    // s = 2·0.8·tan 45° = 1.6: 8 / 1.6 = 5 and 4.8 / 1.6 = 3 on paper, a little more in binary.
    row("whole steps along and across", 90, "2,5", "1,7", "8", "4,8", square, edgeToEdge, "1,60",
        "1,60", {3, 5, 5, 15}, "0,80 × 0,80");
    // A room narrower than a step still gets its row of one; one speaker a row is not shifted.
    // 2 / 2.598 = 0.77 → 1; 8.25 / 2.25 = 3.67 → 4 rows; (8.25 − 3·2.25)/2 = 0.75.
    row("a room narrower than a step", 90, "2,7", "1,2", "2", "8,25", hexagonal, minimum, "3,00",
        "2,60", {4, 1, 1, 4}, "1,00 × 0,75");
    // r = s = 2.7: 6 / 2.7 = 2.22 → 3, 4 / 2.7 = 1.48 → 2; (6 − 5.4)/2, (4 − 2.7)/2.
    row("ears at the floor", 90, "2,7", "0", "6", "4", square, full, "5,40", "2,70", {2, 3, 3, 6},
        "0,30 × 0,65");
    // 1.5·tan 22.5° = 0.62132 = s; 10^4 / s = 16094.757 → 16095 a side, 16095² in all;
    // (10^4 − 16094·s) / 2 = 0.23520.
    row("a large room", 45, "2,7", "1,2", "1E4", "1E4", square, full, "1,24", "0,62",
        {16095, 16095, 16095, 259049025}, "0,24 × 0,24");
    // 1.5·tan 89.5° = 171.883; s = r·√2 = 243.08: one speaker in the middle.
    row("179 degrees", 179, "2,7", "1,2", "6", "4", square, minimum, "343,77", "243,08",
        {1, 1, 1, 1}, "3,00 × 2,00");
    // At 180° the circle has no edge: no grid, and no error.
    row("180 degrees", 180, "2,7", "1,2", "6", "4", square, minimum, "∞", "∞", {0, 0, 0, 0},
        "0,00 × 0,00");
    row("180 degrees, hexagonal", 180, "3", "1,7", "12", "8", hexagonal, edgeToEdge, "∞", "∞",
        {0, 0, 0, 0}, "0,00 × 0,00");

    const auto failing = [](const char* name, int angle, const char* ceiling, const char* ears,
                            const char* length, const char* width, Outcome outcome) {
        QTest::newRow(name) << angle << ceiling << ears << length << width << square << minimum
                            << outcome << ""
                            << "" << QList<qint64>() << "";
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
    QTEST(shown(layout.spacing), "spacing");
    QTEST((QList<qint64>{layout.rows, layout.perRow, layout.perShiftedRow, layout.total}),
          "counts");
    QTEST(QString(shown(layout.lengthMargin) + QStringLiteral(" × ") + shown(layout.widthMargin)),
          "margins");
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

    // At 90° under a ceiling 1.5 m above the ears, minimum overlap; worked out apart at 40 digits.
    QTest::newRow("square, 2 rows of 3") << 90 << "6"
                                         << "4" << square
                                         << QList<QPointF>{{0.878679656440357, 0.939339828220179},
                                                           {3.0, 0.939339828220179},
                                                           {5.12132034355964, 0.939339828220179},
                                                           {0.878679656440357, 3.06066017177982},
                                                           {3.0, 3.06066017177982},
                                                           {5.12132034355964, 3.06066017177982}};
    // The middle row stands half a step along, midway between the speakers of the outer rows.
    QTest::newRow("hexagonal, rows of 3, 2 and 3") << 90 << "6"
                                                   << "5" << hexagonal
                                                   << QList<QPointF>{{0.401923788646684, 0.25},
                                                                     {3.0, 0.25},
                                                                     {5.59807621135332, 0.25},
                                                                     {1.70096189432334, 2.5},
                                                                     {4.29903810567666, 2.5},
                                                                     {0.401923788646684, 4.75},
                                                                     {3.0, 4.75},
                                                                     {5.59807621135332, 4.75}};
    QTest::newRow("hexagonal, rows of 4, 3 and 4") << 60 << "6"
                                                   << "3" << hexagonal
                                                   << QList<QPointF>{{0.75, 0.200961894323342},
                                                                     {2.25, 0.200961894323342},
                                                                     {3.75, 0.200961894323342},
                                                                     {5.25, 0.200961894323342},
                                                                     {1.5, 1.5},
                                                                     {3.0, 1.5},
                                                                     {4.5, 1.5},
                                                                     {0.75, 2.79903810567666},
                                                                     {2.25, 2.79903810567666},
                                                                     {3.75, 2.79903810567666},
                                                                     {5.25, 2.79903810567666}};
    QTest::newRow("hexagonal, one a row, unshifted")
        << 90 << "2"
        << "8" << hexagonal
        << QList<QPointF>{{1.0, 0.625}, {1.0, 2.875}, {1.0, 5.125}, {1.0, 7.375}};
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

} // namespace veltrane::testing

QTEST_GUILESS_MAIN(veltrane::testing::TestCeilingLayout)
#include "tst_ceiling_layout.moc"
