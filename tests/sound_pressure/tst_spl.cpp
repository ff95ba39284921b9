#include "spl.h"

#include "common/arithmetic.h"

#include <QTest>

Q_DECLARE_METATYPE(veltrane::sound_pressure::SourceMode)

namespace veltrane::sound_pressure {

namespace {
const NumberFormat comma{QStringLiteral(","), QStringLiteral("\u00A0")};
} // namespace

class TestSpl final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void calculate_data();
    void calculate();
};

void TestSpl::calculate_data()
{
    QTest::addColumn<SourceMode>("mode");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("activeSpl");
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("result"); // empty: the calculation fails

    const QStringList speakers = {QStringLiteral("Вега;118"),
                                  QString(),
                                  QStringLiteral("Борей;95"),
                                  QStringLiteral("Двойная;1;2"),
                                  QStringLiteral("Без точки с запятой"),
                                  QStringLiteral(";  +100"),
                                  QStringLiteral("Огромная;2147483647")};
    auto row = [&](const char* name, SourceMode mode, const QString& distance, int sensitivity,
                   int power, int active, int index, const QString& result) {
        QTest::newRow(name) << mode << distance << sensitivity << power << active << speakers
                            << index << result;
    };
    const auto P = SourceMode::Passive;
    const auto A = SourceMode::Active;
    const auto C = SourceMode::Catalogue;

    // 91 dB + 10·log10(100 W) = 111 dB at 1 m; 20·log10(3.5) = 10.88 rounds to 11.
    row("initial inputs", P, "3,5", 91, 100, 116, 0, "100 дБ");
    row("active speaker of 116 dB", A, "3,5", 91, 100, 116, 0, "105 дБ");
    row("a distance of 1 m loses nothing", P, "1", 91, 100, 116, 0, "111 дБ");
    row("half a metre adds 6 dB", P, "0,5", 91, 100, 116, 0, "117 дБ");
    row("catalogue entry of 118 at 2 m", C, "2", 91, 100, 116, 0, "112 дБ");
    row("third catalogue entry", C, "1", 91, 100, 116, 2, "95 дБ");
    row("value text with blanks and sign", C, "1", 91, 100, 116, 5, "100 дБ");
    row("exponent in the distance", P, "3,5E0", 91, 100, 116, 0, "100 дБ");
    row("power of 1 W", P, "1", 91, 1, 116, 0, "91 дБ");
    row("power rounds half-even: 10·log10(5000) = 36.99", P, "1", 91, 5000, 116, 0, "128 дБ");
    row("sensitivity read unclamped", P, "1", 500, 100, 116, 0, "520 дБ");
    row("a far distance gives a negative level", P, "1E300", 91, 100, 116, 0, "-5889 дБ");
    // These distances are the doubles whose loss, in extended precision, is exactly k + 0.5.
    row("loss of exactly 2012.5 subtracts 2012", P, "4,2169650342858224E100", 91, 100, 116, 0,
        "-1901 дБ");
    row("loss of exactly 2021.5 subtracts 2022", P, "1,1885022274370184E101", 91, 100, 116, 0,
        "-1911 дБ");

    row("point where the separator is a comma", P, "3.5", 91, 100, 116, 0, "");
    row("distance of 0", P, "0", 91, 100, 116, 0, "");
    row("negative distance", P, "-2", 91, 100, 116, 0, "");
    row("lone separator reads as 0", P, ",", 91, 100, 116, 0, "");
    row("lone minus", P, "-", 91, 100, 116, 0, "");
    row("empty distance", P, "", 91, 100, 116, 0, "");
    row("distance beyond any number", P, "1E5000", 91, 100, 116, 0, "");
    row("distance beyond a double", P, "1E400", 91, 100, 116, 0, "");
    row("thousands of digits", P, QString(5000, u'9'), 91, 100, 116, 0, "");
    row("power of 0", P, "3,5", 91, 0, 116, 0, "");
    row("negative power", P, "3,5", 91, -5, 116, 0, "");
    row("power of 0 does not matter in active mode", A, "3,5", 91, 0, 116, 0, "105 дБ");
    row("nothing selected", C, "2", 91, 100, 116, -1, "");
    row("no line for the selection", C, "2", 91, 100, 116, 7, "");
    row("empty line", C, "2", 91, 100, 116, 1, "");
    row("value text 1;2", C, "2", 91, 100, 116, 3, "");
    row("line without a semicolon", C, "2", 91, 100, 116, 4, "");
    row("maximum level beyond 32 bits", P, "1", 2147483647, 100, 116, 0, "");
    row("result beyond 32 bits", C, "0,1", 91, 100, 116, 6, "");
}

void TestSpl::calculate()
{
    QFETCH(SourceMode, mode);
    QFETCH(QString, distance);
    QFETCH(int, sensitivity);
    QFETCH(int, power);
    QFETCH(int, activeSpl);
    QFETCH(QStringList, catalogue);
    QFETCH(int, index);
    QFETCH(QString, result);

    const SplInputs inputs{mode, distance, sensitivity, power, activeSpl, index};
    if (result.isEmpty())
        QVERIFY_THROWS_EXCEPTION(
            CalculationFailure,
            calculateSpl(inputs, Catalogue::fromBytes(catalogue.join(u'\n').toUtf8()), comma));
    else
        QCOMPARE(QString::number(calculateSpl(
                     inputs, Catalogue::fromBytes(catalogue.join(u'\n').toUtf8()), comma)) +
                     QStringLiteral(" дБ"),
                 result);
}

} // namespace veltrane::sound_pressure

QTEST_GUILESS_MAIN(veltrane::sound_pressure::TestSpl)
#include "tst_spl.moc"
