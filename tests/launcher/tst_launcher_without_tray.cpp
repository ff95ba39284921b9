// A desktop without a notification area (here: the offscreen platform has none). The launcher
// waits for one a while, then must stay reachable: its window is shown whatever the settings say,
// it says once why, and closing the window ends the program after writing the settings.

#include "launcher_window.h"

#include "common/ini_file.h"

#include "support/files.h"
#include "support/message_box_catcher.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace veltrane::testing {

using namespace std::chrono_literals;

class TestLauncherWithoutTray final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void waitsHalfAMinuteUnlessToldOtherwise();
    void shownWindowSaysWhyAfterTheWait();
    void hiddenWindowShowsAfterTheWaitAndClosingEnds();

private:
    std::unique_ptr<QTemporaryDir> config_;
};

void TestLauncherWithoutTray::initTestCase()
{
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestLauncherWithoutTray::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
}

void TestLauncherWithoutTray::waitsHalfAMinuteUnlessToldOtherwise()
{
    QTemporaryDir programs;
    writeFile(programs.filePath("global.ini"), "[tray]\nStartHidden=1\n");
    MessageBoxCatcher catcher;
    const launcher::LauncherWindow form(programs.path()); // as the program creates it
    QCOMPARE(form.trayWait().count(), std::chrono::milliseconds(30s).count());
    QCOMPARE(catcher.count(), 0);
}

void TestLauncherWithoutTray::shownWindowSaysWhyAfterTheWait()
{
    QTemporaryDir programs;
    writeFile(programs.filePath("global.ini"), "[tray]\nStartHidden=0\n");
    MessageBoxCatcher catcher;
    QElapsedTimer clock;
    clock.start();
    launcher::LauncherWindow form(programs.path(), 300ms);
    QVERIFY(!form.startsHidden());
    form.show();
    QCOMPARE(catcher.count(), 0); // not before the wait
    QTRY_COMPARE(catcher.count(), 1);
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(catcher.boxes()[0].title, "Information");
    QCOMPARE(catcher.boxes()[0].lines()[0], "Область уведомлений (трей) недоступна.");
}

void TestLauncherWithoutTray::hiddenWindowShowsAfterTheWaitAndClosingEnds()
{
    QTemporaryDir programs;
    const QString ini = programs.filePath("global.ini");
    writeFile(ini, "[tray]\nStartHidden=1\nStartWithWindows=0\n");

    MessageBoxCatcher catcher;
    launcher::LauncherWindow form(programs.path(), 0ms);
    QVERIFY(form.startsHidden());
    QTRY_VERIFY(form.isVisible());
    QTRY_COMPARE(catcher.count(), 1);

    // Closing ends the event loop, and the settings are written first.
    form.findChild<QCheckBox*>("startHiddenCheck")->setChecked(false);
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(IniFile::load(ini).value("tray", "StartHidden"), "0");
    QCOMPARE(catcher.count(), 1);
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestLauncherWithoutTray)
#include "tst_launcher_without_tray.moc"
