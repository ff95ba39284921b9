#include "catalogue.h"

#include "common/arithmetic.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using veltrane::sound_pressure::Catalogue;

namespace {

QStringList linesOf(const Catalogue& catalogue)
{
    QStringList lines;
    for (qsizetype i = 0; i < catalogue.size(); ++i)
        lines.append(catalogue.line(i));
    return lines;
}

QStringList namesOf(const Catalogue& catalogue)
{
    QStringList names;
    for (qsizetype i = 0; i < catalogue.size(); ++i)
        names.append(catalogue.name(i));
    return names;
}

} // namespace

class TestCatalogue final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitLines_data();
    void splitLines();
    void nameAndValueText_data();
    void nameAndValueText();
    void bytes_data();
    void bytes();
    void ratedSpl();
    void loadsRealFiles();
};

void TestCatalogue::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    const QStringList three = {"A;100", "", "B;95"};
    QTest::newRow("CR LF") << "A;100\r\n\r\nB;95" << three;
    QTest::newRow("LF") << "A;100\n\nB;95" << three;
    QTest::newRow("CR") << "A;100\r\rB;95" << three;
    QTest::newRow("break at the very end adds no line") << "A;100\r\n\r\nB;95\r\n" << three;
    QTest::newRow("bare LF at the end") << "A;100\n\nB;95\n" << three;
    QTest::newRow("two breaks at the end keep one empty line") << "A;1\n\n"
                                                               << QStringList{"A;1", ""};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("a lone break is one empty line") << "\r\n" << QStringList{""};
    QTest::newRow("no break") << "only" << QStringList{"only"};
}

void TestCatalogue::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(linesOf(Catalogue::fromBytes(text.toUtf8())), lines);
}

void TestCatalogue::nameAndValueText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("valueText");

    QTest::newRow("name and value") << "Вега 35АС;118"
                                    << "Вега 35АС"
                                    << "118";
    QTest::newRow("second semicolon belongs to the value") << "X;1;2"
                                                           << "X"
                                                           << "1;2";
    QTest::newRow("no semicolon: empty name, whole line as value") << "Борей"
                                                                   << ""
                                                                   << "Борей";
    QTest::newRow("empty name") << ";95"
                                << ""
                                << "95";
    QTest::newRow("empty value") << "A;"
                                 << "A"
                                 << "";
    QTest::newRow("empty line") << ""
                                << ""
                                << "";
}

void TestCatalogue::nameAndValueText()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, valueText);
    QCOMPARE(Catalogue::nameOf(line), name);
    QCOMPARE(Catalogue::valueTextOf(line), valueText);
}

void TestCatalogue::bytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("UTF-8") << QByteArray("\xD0\x92\xD0\xB5\xD0\xB3\xD0\xB0;118\r\nB;95\r\n")
                           << QStringList{"Вега", "B"};
    QTest::newRow("Windows-1251") << QByteArray("\xC2\xE5\xE3\xE0;118\r\n\xB8\xE6;95\r\n")
                                  << QStringList{"Вега", "ёж"};
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xEF\xBB\xBFVega;118\n") << QStringList{"Vega"};
    QTest::newRow("a NUL ends the text")
        << QByteArray("A;1\nB;2\0C;3\n", 12) << QStringList{"A", "B"};
    QTest::newRow("NUL first") << QByteArray("\0A;1", 4) << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("binary bytes read as Windows-1251")
        << QByteArray("\x01\x80\xFF;\x7F\n\x98", 7) << QStringList{"\u0001\u0402\u044F", ""};
}

void TestCatalogue::bytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QCOMPARE(namesOf(Catalogue::fromBytes(bytes)), names);
}

void TestCatalogue::ratedSpl()
{
    const Catalogue catalogue = Catalogue::fromBytes("A;100\n\nB;95\nX;1;2\n$76");
    QCOMPARE(catalogue.ratedSpl(0), 100);
    QCOMPARE(catalogue.ratedSpl(2), 95);
    QCOMPARE(catalogue.ratedSpl(4), 118); // no semicolon: the whole line is the value text
    for (const qsizetype bad : {qsizetype(-1), qsizetype(1), qsizetype(3), qsizetype(5)})
        QVERIFY_THROWS_EXCEPTION(veltrane::CalculationFailure, catalogue.ratedSpl(bad));
}

void TestCatalogue::loadsRealFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(Catalogue::load(dir.filePath("speakers.db")), std::nullopt);
    QCOMPARE(Catalogue::load(dir.path()), std::nullopt); // a folder is no catalogue

    QFile file(dir.filePath("speakers.db"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("A;100\r\n\r\nB;95\r\n");
    file.close();
    const auto loaded = Catalogue::load(file.fileName());
    QVERIFY(loaded);
    QCOMPARE(linesOf(*loaded), (QStringList{"A;100", "", "B;95"}));
    QCOMPARE(namesOf(*loaded), (QStringList{"A", "", "B"}));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
