#include "launch_table.h"

#include "calculator_stand_ins.h"

#include <QTemporaryDir>
#include <QTest>

namespace veltrane::launcher {

class TestLaunchTable final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableInOrder();
    void startsTheRealProgramWithNoArguments_data();
    void startsTheRealProgramWithNoArguments();
    void failsForAMissingOrUnstartableFile();
    void findsTheProgramsFromAnotherWorkingDirectory();
};

void TestLaunchTable::tableInOrder()
{
    QStringList files, menu;
    for (const LaunchEntry& entry : launchEntries) {
        files.append(executableFileName(entry));
        menu.append(QString::fromUtf8(entry.menuText));
    }
    // The executables the build made, in the order of the window's links.
    QCOMPARE(files, QString::fromUtf8(BUILT_CALCULATORS).split(u','));
    QCOMPARE(menu, (QStringList{"Добротность Q фильтра", "Звуковое давление в точке",
                                "Требуемый угол раскрытия", "Расчёт количества колонок"}));
}

void TestLaunchTable::startsTheRealProgramWithNoArguments_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::newRow("plain folder") << "calculators";
    // Characters a shell or cmd would act on; Windows allows no double quote in a name.
#ifdef Q_OS_WIN
    QTest::newRow("blanks and shell characters in the path") << "my calc's; & ^ %PATH% !x! (more)";
#else
    QTest::newRow("blanks and shell characters in the path") << "my calc's; $(rm -rf) & \"more\"";
#endif
}

void TestLaunchTable::startsTheRealProgramWithNoArguments()
{
    QFETCH(QString, folderName);
    QTemporaryDir dir;
    const QString folder = dir.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    testing::placeAllStandIns(folder);
    for (const LaunchEntry& entry : launchEntries) {
        QVERIFY(startCalculator(folder, entry));
        // The expected list holds the whole path as one element, then "0". A path cut at a blank
        // or changed by a shell would not match.
        QTRY_COMPARE(testing::startedWith(folder, entry),
                     (QStringList{QDir(folder).filePath(executableFileName(entry)), "0"}));
    }
}

void TestLaunchTable::failsForAMissingOrUnstartableFile()
{
    QTemporaryDir dir;
    QVERIFY(!startCalculator(dir.path(), launchEntries[2])); // missing

    QFile notExecutable(dir.filePath(executableFileName(launchEntries[1])));
    QVERIFY(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.write("not a program\n"); // nor a script, which Wine would run
    notExecutable.close();
    // On Unix the missing execute permission alone must make the start fail.
    QVERIFY(notExecutable.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(!startCalculator(dir.path(), launchEntries[1]));

    // A check that only asks whether the name exists would accept this folder.
    QVERIFY(QDir(dir.path()).mkdir(executableFileName(launchEntries[0]))); // a folder by that name
    QVERIFY(!startCalculator(dir.path(), launchEntries[0]));
}

void TestLaunchTable::findsTheProgramsFromAnotherWorkingDirectory()
{
    QTemporaryDir programs, elsewhere;
    testing::placeAllStandIns(programs.path());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const bool started = startCalculator(programs.path(), launchEntries[1]);
    // The working directory belongs to the whole process, and a failing QVERIFY returns from the
    // function at once. So the result is kept in started and checked only after the directory is
    // restored.
    QDir::setCurrent(before);
    QVERIFY(started);
    QTRY_VERIFY(!testing::startedWith(programs.path(), launchEntries[1]).isEmpty());
    QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
}

} // namespace veltrane::launcher

QTEST_GUILESS_MAIN(veltrane::launcher::TestLaunchTable)
#include "tst_launch_table.moc"
