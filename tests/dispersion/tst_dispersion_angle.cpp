/*
 * Checks dispersionAngle, which takes a length and a width as typed text with a number format and
 * returns the angle as text. A table of rows feeds one test function, and a row with an empty
 * angle expects a CalculationFailure instead of a result. The format is passed in with the call,
 * so the rows do not depend on the locale of the machine.
 */
#include "angle.h"

#include "common/arithmetic.h"

#include <QTest>

using veltrane::CalculationFailure;
using veltrane::NumberFormat;
using veltrane::dispersion::dispersionAngle;

namespace {
// Decimal comma, then a no-break space between digit groups; "6.7" is no number in this format,
// which the point separator row relies on.
const NumberFormat russian{QStringLiteral(","), QStringLiteral("\u00A0")};
} // namespace

class TestDispersionAngle final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void calculate_data();
    void calculate();
};

void TestDispersionAngle::calculate_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("angle"); // empty: the calculation fails

    // The figures agree with 2·asin(width / length) in whole degrees: 4.3 / 6.7 = 0.6418 gives
    // 79.85, shown as 80. Equal sides give 2·asin(1) = 180, and a width greater than the length
    // has no arcsine and must fail.
    QTest::newRow("start inputs") << "6,7"
                                  << "4,3"
                                  << "80";
    QTest::newRow("equal length and width") << "5"
                                            << "5"
                                            << "180";
    QTest::newRow("negative width, no error") << "6,7"
                                              << "-4,3"
                                              << "-80";
    QTest::newRow("negative length and width") << "-6,7"
                                               << "-4,3"
                                               << "80";
    QTest::newRow("narrow zone") << "10"
                                 << "1"
                                 << "11";
    QTest::newRow("exponents") << "6,7E0"
                               << "43E-1"
                               << "80";
    QTest::newRow("width greater than length") << "4,3"
                                               << "6,7"
                                               << "";
    QTest::newRow("zero width") << "6,7"
                                << "0"
                                << "";
    QTest::newRow("zero length") << "0"
                                 << "4,3"
                                 << "";
    QTest::newRow("lone separator as width") << "6,7"
                                             << ","
                                             << "";
    QTest::newRow("point separator") << "6.7"
                                     << "4,3"
                                     << "";
    QTest::newRow("letters") << "шесть"
                             << "4,3"
                             << "";
    QTest::newRow("empty") << ""
                           << "4,3"
                           << "";
    // 1E4000 and 1E-4000 fit an 80-bit long double but not a double, while 1E5000 and the 5000
    // nines below exceed both. Either limit has to end in a failure, not in infinity or an angle
    // of 0.
    QTest::newRow("huge length overflows the ratio") << "1E4000"
                                                     << "1"
                                                     << "";
    QTest::newRow("tiny length makes the ratio 0") << "1E-4000"
                                                   << "1"
                                                   << "";
    QTest::newRow("beyond any number") << "1E5000"
                                       << "1"
                                       << "";
    QTest::newRow("many digits") << QString(5000, u'9') << "1"
                                 << "";
}

void TestDispersionAngle::calculate()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, angle);
    // An empty angle cannot be a real result, so it can mark the failing rows without a column of
    // its own.
    if (angle.isEmpty())
        QVERIFY_THROWS_EXCEPTION(CalculationFailure, dispersionAngle(length, width, russian));
    else
        QCOMPARE(dispersionAngle(length, width, russian), angle);
}

QTEST_GUILESS_MAIN(TestDispersionAngle)
#include "tst_dispersion_angle.moc"
