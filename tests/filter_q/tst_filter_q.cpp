#include "filter_q.h"

#include "common/arithmetic.h"
#include "common/numbers.h"

#include <QTest>

using veltrane::CalculationFailure;
using veltrane::filter_q::FilterQ;

namespace {
const veltrane::NumberFormat russian{QStringLiteral(","), QStringLiteral("\u00A0")};
} // namespace

class TestFilterQ final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void computes_data();
    void computes();
    void centreNotBelowUpper_data();
    void centreNotBelowUpper();
    void wrongFrequencies_data();
    void wrongFrequencies();
};

void TestFilterQ::computes_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<QString>("q");

    QTest::newRow("1000 and 1200") << "1000"
                                   << "1200" << 833 << "2,72";
    QTest::newRow("1000 and 2000") << "1000"
                                   << "2000" << 500 << "0,67";
    QTest::newRow("negative centre") << "-100"
                                     << "1000" << 10 << "-0,1";
    QTest::newRow("hexadecimal centre") << "$3E8"
                                        << "1200" << 833 << "2,72";
    QTest::newRow("0x upper") << "1000"
                              << "0x4B0" << 833 << "2,72";
    QTest::newRow("blanks before the digits") << "  1000"
                                              << " 1200" << 833 << "2,72";
    // 5453 ÷ (5554 − 5354) = 27.265: x ÷ 0.01 is exactly 2726.5 and goes to the even 2726.
    QTest::newRow("half a hundredth goes to the even one") << "5453"
                                                           << "5554" << 5354 << "27,26";
    QTest::newRow("narrow filter") << "10000"
                                   << "10001" << 9999 << "5000";
    QTest::newRow("Q rounds to 0") << "1"
                                   << "200" << 0 << "0";
}

void TestFilterQ::computes()
{
    QFETCH(QString, centre);
    QFETCH(QString, upper);
    QFETCH(int, lower);
    QFETCH(QString, q);
    FilterQ filter;
    QCOMPARE(filter.calculate(centre, upper), FilterQ::Outcome::Computed);
    QCOMPARE(filter.lower, lower);
    QCOMPARE(veltrane::generalNumberText(filter.q, russian), q);
    QCOMPARE(filter.q,
             static_cast<long double>(static_cast<double>(filter.q))); // a double's precision
}

void TestFilterQ::centreNotBelowUpper_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("upper");
    QTest::newRow("equal") << "1000"
                           << "1000";
    QTest::newRow("centre above upper") << "1200"
                                        << "1000";
    QTest::newRow("negative upper") << "0"
                                    << "-5";
}

void TestFilterQ::centreNotBelowUpper()
{
    QFETCH(QString, centre);
    QFETCH(QString, upper);
    FilterQ filter;
    filter.calculate("1000", "1200");
    QCOMPARE(filter.calculate(centre, upper), FilterQ::Outcome::CentreNotBelowUpper);
    QCOMPARE(filter.centre, veltrane::parseIntegerText(centre).value());
    QCOMPARE(filter.lower, 833); // kept
    QCOMPARE(veltrane::generalNumberText(filter.q, russian), "2,72");
}

void TestFilterQ::wrongFrequencies_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<int>("storedCentre"); // after the failure

    QTest::newRow("empty centre") << ""
                                  << "1200" << 1000;
    QTest::newRow("new centre with an empty upper") << "2000"
                                                    << "" << 1000;
    QTest::newRow("blanks only") << "   "
                                 << "1200" << 1000;
    QTest::newRow("letters") << "тысяча"
                             << "1200" << 1000;
    QTest::newRow("fraction") << "1000,5"
                              << "1200" << 1000;
    QTest::newRow("trailing blank") << "1000 "
                                    << "1200" << 1000;
    QTest::newRow("hexadecimal beyond 32 bits") << "$FFFFFFFFF"
                                                << "1200" << 1000;
    QTest::newRow("beyond 32 bits") << "2147483648"
                                    << "1200" << 1000;
    QTest::newRow("centre 0 divides by zero") << "0"
                                              << "500" << 0;
    QTest::newRow("U − L = 0") << "-1000"
                               << "1000" << -1000;
    QTest::newRow("lower beyond 32 bits") << "-2147483648"
                                          << "1" << -2147483647 - 1;
}

void TestFilterQ::wrongFrequencies()
{
    QFETCH(QString, centre);
    QFETCH(QString, upper);
    QFETCH(int, storedCentre);
    FilterQ filter;
    filter.calculate("1000", "1200");
    QVERIFY_THROWS_EXCEPTION(CalculationFailure, filter.calculate(centre, upper));
    QCOMPARE(filter.centre, storedCentre);
    QCOMPARE(filter.lower, 833);
    QCOMPARE(veltrane::generalNumberText(filter.q, russian), "2,72");
}

QTEST_GUILESS_MAIN(TestFilterQ)
#include "tst_filter_q.moc"
