/*
 * Checks the surround spacing calculation without a window: the table of angles by track position,
 * the three result texts, and how far the results get before a failure. Each data function fills
 * rows that its test then fetches one at a time. Inputs go in as typed text and the labels come
 * back as text, so reading, rounding and number format are tested together. Only the last test
 * keeps one SurroundSpacing across several calls, because it checks the factor remembered between
 * them.
 */
#include "spacing.h"

#include "common/arithmetic.h"

#include <QTest>

// The macro specialises a Qt template, so it has to stand at global scope, ahead of the column and
// the QFETCH that carry a NumberFormat.
Q_DECLARE_METATYPE(veltrane::NumberFormat)

namespace veltrane::surround {

namespace {
const NumberFormat russian{QStringLiteral(","), QStringLiteral("\u00A0")};
const NumberFormat ungrouped{QStringLiteral(","), QString()};
// No calculation yields these texts, so a label that still shows one after a failure was not
// written.
const SurroundLabels placeholders{QStringLiteral("???"), QStringLiteral("??"),
                                  QStringLiteral("???")};
} // namespace

class TestSpacing final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs a slot with the one named the same plus _data and runs it once per row; renaming
    // one of a pair breaks the link.
    void angleSteps_data();
    void angleSteps();
    void calculate_data();
    void calculate();
    void positionOutsideTheTableKeepsTheFactor();
};

void TestSpacing::angleSteps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("degrees");     // 0: none
    QTest::addColumn<QString>("spacing"); // at a distance of 10 m: 10 × the spacing factor
    // The index is the track position, so the order matters and the loop below must stop at the
    // number of entries.
    const struct {
        int degrees;
        const char* spacing;
    } steps[] = {{45, "7,50"},  {50, "8,50"},   {60, "10,00"},  {70, "11,50"},  {80, "12,50"},
                 {90, "14,00"}, {100, "16,00"}, {120, "17,50"}, {150, "19,00"}, {180, "20,00"}};
    for (int position = 0; position < 10; ++position)
        QTest::addRow("position %d", position)
            << position << steps[position].degrees << steps[position].spacing;
    QTest::newRow("left of the table") << -1 << 0 << "";
    QTest::newRow("right of the table") << 10 << 0 << "";
}

void TestSpacing::angleSteps()
{
    QFETCH(int, position);
    QFETCH(int, degrees);
    QFETCH(QString, spacing);
    QCOMPARE(angleDegrees(position).value_or(0), degrees);
    // Rows outside the table expect no angle and no spacing, so they end here.
    if (spacing.isEmpty())
        return;
    SurroundLabels labels;
    SurroundSpacing().calculate({"10", position, "10"}, labels, russian);
    QCOMPARE(labels.spacing, spacing);
}

void TestSpacing::calculate_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("width");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>(
        "labels"); // spacingResultLabel, countResultLabel, maximumDistanceResultLabel afterwards

    auto row = [](const char* name, const QString& distance, int step, const QString& width,
                  bool fails, const QStringList& labels, const NumberFormat& format = russian) {
        // Values are streamed in the order of the columns, not of the lambda's parameters: format
        // goes before fails.
        QTest::newRow(name) << distance << step << width << format << fails << labels;
    };
    row("start inputs", "2,1", 5, "8,2", false, {"2,94", "3", "4,20"});
    // 3.125 shows as 3,13; 7.82 ÷ 3.13 = 2.498 gives 2, where 7.82 ÷ 3.125 = 2.502 would give 3.
    row("count divides by the spacing as shown", "2,5", 4, "7,82", false, {"3,13", "2", "5,00"});
    row("2,5 m at 80 degrees", "2,5", 4, "8,2", false, {"3,13", "3", "5,00"});
    // 7.35 ÷ 2.94 is exactly 2.5 and gives 2, while the tie in 3.125 above is shown rounded up, as
    // 3,13.
    row("exact half goes to the even count", "2,1", 5, "7,35", false, {"2,94", "2", "4,20"});
    row("180 degrees", "2", 9, "8", false, {"4,00", "2", "4,00"});
    row("negative distance, no error", "-2,1", 5, "8,2", false, {"-2,94", "-3", "-4,20"});
    // 1000 × 1.4 = 1400, and 8.2 ÷ 1400 rounds to 0. The same inputs fail below once the format
    // groups thousands.
    row("thousands without a group separator", "1000", 5, "8,2", false, {"1400,00", "0", "2000,00"},
        ungrouped);

    row("distance not a number", "два", 5, "8,2", true, {"???", "??", "???"});
    row("distance with a point", "2.1", 5, "8,2", true, {"???", "??", "???"});
    // 5000 nines exceed even an extended long double, about 1.2E4932, so not even the spacing is
    // written.
    row("distance of many digits", QString(5000, u'9'), 5, "8,2", true, {"???", "??", "???"});
    // From here on the distance is readable: the spacing is written before the failure, the other
    // two labels are not.
    row("width not a number", "2,1", 5, "восемь", true, {"2,94", "??", "???"});
    row("empty width", "2,1", 5, "", true, {"2,94", "??", "???"});
    row("spacing of 1000 or more carries the group separator", "1000", 5, "8,2", true,
        {"1\u00A0400,00", "??", "???"});
    // 1.4E4000 is far past the range of double, so the expected text needs a wider long double.
    row("huge distance", "1E4000", 5, "8,2", true,
        {veltrane::groupedTwoDecimalText(1.4E4000L, russian), "??", "???"});
    row("distance 0 divides by zero", "0", 5, "8,2", true, {"0,00", "??", "???"});
    row("lone separator reads as 0", ",", 5, "8,2", true, {"0,00", "??", "???"});
    row("spacing that rounds to 0,00", "0,001", 5, "8,2", true, {"0,00", "??", "???"});
    // 1E30 ÷ 2.94 is about 3.4E29, while a signed 64-bit integer ends near 9.2E18.
    row("count beyond 64 bits", "2,1", 5, "1E30", true, {"2,94", "??", "???"});
}

void TestSpacing::calculate()
{
    QFETCH(QString, distance);
    QFETCH(int, step);
    QFETCH(QString, width);
    QFETCH(NumberFormat, format);
    QFETCH(bool, fails);
    QFETCH(QStringList, labels);

    SurroundSpacing spacing;
    SurroundLabels shown = placeholders;
    const SurroundInputs inputs{distance, step, width};
    if (fails)
        QVERIFY_THROWS_EXCEPTION(CalculationFailure, spacing.calculate(inputs, shown, format));
    else
        spacing.calculate(inputs, shown, format);
    // The labels are compared after a throw too, which pins what was written before it. The outer
    // parentheses keep the macro from splitting the list at its commas.
    QCOMPARE((QStringList{shown.spacing, shown.count, shown.maximumDistance}), labels);
}

void TestSpacing::positionOutsideTheTableKeepsTheFactor()
{
    SurroundSpacing spacing;
    SurroundLabels shown = placeholders;
    // No factor yet: 0, so the spacing shows 0,00 and the count divides by zero.
    QVERIFY_THROWS_EXCEPTION(CalculationFailure,
                             spacing.calculate({"2,1", 10, "8,2"}, shown, russian));
    QCOMPARE(shown.spacing, "0,00");

    spacing.calculate({"2,1", 0, "8,2"}, shown, russian);
    QCOMPARE(spacing.spacingFactor, 0.75L);
    // Position -1 has no angle, so the 0.75 from position 0 stays in use: 2 × 0.75 = 1,50.
    spacing.calculate({"2", -1, "8,2"}, shown, russian);
    QCOMPARE(spacing.spacingFactor, 0.75L);
    QCOMPARE(shown.spacing, "1,50");
}

} // namespace veltrane::surround

QTEST_GUILESS_MAIN(veltrane::surround::TestSpacing)
#include "tst_spacing.moc"
