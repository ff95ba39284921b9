/*
 * Checks how a speaker catalogue is read: splitting into lines, the name and value on a line,
 * UTF-8 against Windows-1251, the rated level as a number, and a file that changes while it is
 * open. Each _data slot builds the table for the slot of the same name, which runs once per row.
 * The splitting and encoding rows go through Catalogue::fromBytes and compare whole lists from
 * linesOf or namesOf, so a missing line shows as well as a wrong one. Rows built around multiples
 * of 4 KB put a letter or break where a reader working in pieces could cut it.
 */
#include "catalogue.h"

#include "common/arithmetic.h"

#include "support/files.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <utility>

using veltrane::sound_pressure::Catalogue;

namespace {

// Walks the indexes up to size(), so a comparison covers the number of lines as well as their
// text, and empty lines keep their place as empty strings.
QStringList linesOf(const Catalogue& catalogue)
{
    QStringList lines;
    for (qsizetype i = 0; i < catalogue.size(); ++i)
        lines.append(catalogue.line(i));
    return lines;
}

// A line without a semicolon gives an empty name, so it still takes its place in the list.
QStringList namesOf(const Catalogue& catalogue)
{
    QStringList names;
    for (qsizetype i = 0; i < catalogue.size(); ++i)
        names.append(catalogue.name(i));
    return names;
}

// Lines whose UTF-8 letters of two, three and four bytes each straddle a multiple of 4 KB, up to
// 512 KB, cut after each of their bytes but the last: whatever the size of the pieces a file is
// read in, some letter is cut between two, and for pieces of 4 to 64 KB in every way a letter can
// be (the way changes along the multiples of each such size).
QStringList linesWithLettersAcrossPieces()
{
    const QString twoBytes = QStringLiteral("Ж"), threeBytes = QStringLiteral("№"),
                  fourBytes = QStringLiteral("\U0001D11E");
    // The number is how many of the letter's bytes lie before the boundary: with {threeBytes, 2} a
    // piece ends two bytes into the letter and the next begins with its third.
    const std::pair<QString, int> cuts[] = {{twoBytes, 1},  {threeBytes, 1}, {threeBytes, 2},
                                            {fourBytes, 1}, {fourBytes, 2},  {fourBytes, 3}};
    QStringList lines;
    // Counts the bytes of the lines so far together with one line feed after each, so the caller
    // has to join them with a single-byte break or the letters miss their boundaries.
    qsizetype bytes = 0;
    for (int boundary = 1; boundary <= 128; ++boundary) {
        // Six cuts and a step of 16 are both even, so boundary % 6 alone would give the multiples
        // of 64 KB just the cuts 4, 2 and 0. With boundary / 16 added, boundaries 16, 32, 48, 64,
        // 80 and 96 take cuts 5, 4, 3, 2, 1 and 0.
        const auto& [letter, bytesBefore] = cuts[(boundary + boundary / 16) % std::size(cuts)];
        // Boundary 1 takes {threeBytes, 1}: 4096 − 1 − 0 = 4095 fillers, and the line with its
        // break is 4095 + 3 + 2 + 1 = 4101 bytes. Boundary 2 takes {threeBytes, 2}: 8192 − 2 −
        // 4101 = 4089 fillers, so its letter starts at byte 8190.
        const qsizetype before = boundary * 4096 - bytesBefore - bytes;
        lines.append(QString(before, u'x') + letter + QStringLiteral(";1"));
        // Measured in UTF-8 because the size of a QString counts UTF-16 units, not bytes.
        bytes += lines.last().toUtf8().size() + 1;
    }
    return lines;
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
    void fileChangedOnDisk();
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

    QStringList mixed;
    QString mixedText;
    const QStringList breaks = {"\r\n", "\n", "\r"};
    for (int i = 0; i < 200; ++i) { // several blocks of lines, each read on its own
        mixed.append(i % 7 == 0 ? QString() : QString::number(i) + QStringLiteral(";90"));
        mixedText += mixed.last() + breaks[i % breaks.size()];
    }
    QTest::newRow("200 lines with every kind of break") << mixedText << mixed;

    // A long file is read in pieces: a CR that ends one is a break whatever the next begins
    // with, and a CR LF cut between two is one break.
    for (const char* lineBreak : {"\r", "\r\n"}) {
        QStringList acrossPieces;
        QString text;
        for (int boundary = 1; boundary <= 128; ++boundary) {
            // The text is ASCII, so its size is its length in bytes: the first 4095 fillers put
            // the CR at byte 4095 and what follows at 4096. With CR LF the second line is 8192 − 1
            // − 4097 = 4094 long.
            acrossPieces.append(QString(boundary * 4096 - 1 - text.size(), u'x'));
            text += acrossPieces.last() + QLatin1StringView(lineBreak);
        }
        QTest::addRow("%s across every 4 KB boundary", lineBreak[1] ? "CR LF" : "CR")
            << text << acrossPieces;
    }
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
    QTest::newRow("a byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    // The length is passed because a QByteArray made from a literal alone would stop at the first
    // NUL.
    QTest::newRow("a NUL ends the text")
        << QByteArray("A;1\nB;2\0C;3\n", 12) << QStringList{"A", "B"};
    QTest::newRow("NUL first") << QByteArray("\0A;1", 4) << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The bytes 80 FF cannot be UTF-8, and in Windows-1251 they are the two letters expected here.
    // The second line has no semicolon, so its name is empty.
    QTest::newRow("binary bytes read as Windows-1251")
        << QByteArray("\x01\x80\xFF;\x7F\n\x98", 7) << QStringList{"\u0001\u0402\u044F", ""};

    // The encoding is the whole file's, however far into it the letters lie.
    QTest::newRow("UTF-8 letter across byte 4096") << QByteArray(4095, 'x') + "Ж;1\n"
                                                   << QStringList{QString(4095, u'x') + "Ж"};
    QStringList letters = linesWithLettersAcrossPieces();
    // Joined before the loop below cuts the lines down to the names that the row expects.
    const QByteArray lettersText = letters.join(u'\n').toUtf8();
    for (QString& line : letters)
        line = Catalogue::nameOf(line);
    QTest::newRow("UTF-8 letters across every 4 KB boundary") << lettersText << letters;
    QTest::newRow("Windows-1251 letters only after 4 KB of ASCII")
        << QByteArray(4096, 'x') + ";1\r\n\xC2\xE5\xE3\xE0;118\r\n"
        << QStringList{QString(4096, u'x'), "Вега"};
    QTest::newRow("Windows-1251 letters only after 512 KB of ASCII")
        << QByteArray(qsizetype{512} * 1024, 'x') + ";1\n\xB8\xE6;95"
        << QStringList{QString(qsizetype{512} * 1024, u'x'), "ёж"};
    QTest::newRow("a NUL after 512 KB ends the text")
        << QByteArray(qsizetype{512} * 1024, 'x') + QByteArray(";1\n\0\xC2;2\n", 8)
        << QStringList{QString(qsizetype{512} * 1024, u'x')};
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

void TestCatalogue::fileChangedOnDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("speakers.db");
    veltrane::testing::writeFile(path, "A;100\nB;95\n");
    const auto opened = Catalogue::load(path);
    QVERIFY(opened);

    // Windows replaces no file that a program holds open: editors there write it over in place.
#ifndef Q_OS_WIN
    QSaveFile savedAnew(path);
    // QSaveFile writes a temporary file and renames it over the path on commit, so the old
    // contents are not touched and the catalogue opened before must go on giving them.
    QVERIFY(savedAnew.open(QIODevice::WriteOnly));
    savedAnew.write("C;90\n");
    QVERIFY(savedAnew.commit());
    QCOMPARE(linesOf(*opened), (QStringList{"A;100", "B;95"}));
    QCOMPARE(opened->ratedSpl(1), 95);
#endif

    // Written over where it lies: lines no longer where they were give neither name nor value.
    veltrane::testing::writeFile(path, "C;90\n");
    // Loaded with one line of four bytes, its break at byte 4.
    const auto reopened = Catalogue::load(path);
    QVERIFY(reopened);
    // The line is now five bytes long, so byte 4 holds a digit where the break was.
    veltrane::testing::writeFile(path, "Cc;90\n");
    QCOMPARE(linesOf(*reopened), QStringList{""});
    QVERIFY_THROWS_EXCEPTION(veltrane::CalculationFailure, reopened->ratedSpl(0));
    // As long as the loaded file, five bytes, but with the break at byte 3: comparing file sizes
    // would not notice this change.
    veltrane::testing::writeFile(path, "C;9\n\n");
    QCOMPARE(linesOf(*reopened), QStringList{""});
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
