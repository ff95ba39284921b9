// The launcher started at logon before the desktop's notification area (see desktop_session.sh,
// run without a tray): the test starts the tray host itself, as the desktop does a little later.

#include "launcher_window.h"

#include "common/ini_file.h"

#include "support/files.h"
#include "support/window_driver.h"

#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

namespace veltrane::testing {

using namespace std::chrono_literals;

class TestLauncherLateTray final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void hiddenLauncherWaitsForTheTray();
    void trayAfterTheWaitStillTakesTheIcon();

private:
    // Starts the notification area and waits until the launcher's icon has docked in it.
    void startTray(const QSystemTrayIcon* icon);

    std::unique_ptr<QTemporaryDir> config_;
    QProcess tray_;
};

void TestLauncherLateTray::initTestCase()
{
    QVERIFY2(!QSystemTrayIcon::isSystemTrayAvailable(),
             "run this test in desktop_session.sh without a tray");
}

void TestLauncherLateTray::init()
{
    config_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
}

void TestLauncherLateTray::cleanup()
{
    tray_.kill();
    tray_.waitForFinished();
    QTRY_VERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestLauncherLateTray::startTray(const QSystemTrayIcon* icon)
{
    tray_.start(QStringLiteral("trayer"),
                {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                 "--SetDockType", "true", "--transparent", "false"});
    QVERIFY(tray_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(icon->geometry().isValid() && icon->geometry().topLeft() != QPoint(),
                             30000);
}

void TestLauncherLateTray::hiddenLauncherWaitsForTheTray()
{
    QTemporaryDir programs;
    writeFile(programs.filePath("global.ini"), "[tray]\nStartHidden=1\nStartWithWindows=0\n");
    MessageBoxCatcher boxes;
    launcher::LauncherWindow launcher(programs.path(), 60s);
    QVERIFY(launcher.startsHidden());

    startTray(launcher.trayIcon());
    QVERIFY(!launcher.isVisible());
    QCOMPARE(boxes.count(), 0);

    // From now on as with a tray from the start: "Настройки" shows the window, closing hides it.
    launcher.trayMenu()->findChild<QAction*>("settingsAction")->trigger();
    QTRY_VERIFY(launcher.isVisible());
    QVERIFY(!launcher.close());
    QVERIFY(!launcher.isVisible());
    QCOMPARE(IniFile::load(programs.filePath("global.ini")).value("tray", "StartHidden"), "1");
    QCOMPARE(boxes.count(), 0);
}

void TestLauncherLateTray::trayAfterTheWaitStillTakesTheIcon()
{
    QTemporaryDir programs;
    writeFile(programs.filePath("global.ini"), "[tray]\nStartHidden=1\nStartWithWindows=0\n");
    MessageBoxCatcher boxes;
    launcher::LauncherWindow launcher(programs.path(), 0ms);

    // No tray after the wait: the window shows, with the one box that says why.
    QTRY_VERIFY_WITH_TIMEOUT(launcher.isVisible(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.count(), 1, 30000);

    startTray(launcher.trayIcon());
    QVERIFY(!launcher.close()); // hides to the tray instead of ending the program
    QVERIFY(!launcher.isVisible());
    QCOMPARE(boxes.count(), 1);
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestLauncherLateTray)
#include "tst_launcher_late_tray.moc"
