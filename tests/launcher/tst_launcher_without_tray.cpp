// A desktop without a notification area (here: the offscreen platform has none). The launcher must
// stay reachable: its window is shown whatever the settings say, it says once why, and closing the
// window ends the program after writing the settings.

#include "launcher_window.h"

#include "common/ini_file.h"

#include "support/files.h"
#include "support/message_box_catcher.h"

#include <QCheckBox>
#include <QFile>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace veltrane::testing;

class TestLauncherWithoutTray final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowStaysReachable();
};

void TestLauncherWithoutTray::initTestCase()
{
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestLauncherWithoutTray::windowStaysReachable()
{
    QTemporaryDir config, programs;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString ini = programs.filePath("global.ini");
    writeFile(ini, "[tray]\nStartHidden=1\nStartWithWindows=0\n");

    MessageBoxCatcher catcher;
    hubrel::LauncherWindow form(programs.path());
    QVERIFY(!form.startsHidden());
    QCOMPARE(catcher.count(), 1);
    QCOMPARE(catcher.boxes()[0].title, "Information");
    QCOMPARE(catcher.boxes()[0].lines()[0], "Область уведомлений (трей) недоступна.");

    // Closing ends the event loop, and the settings are written first.
    form.show();
    form.findChild<QCheckBox*>("startHiddenCheck")->setChecked(false);
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(veltrane::IniFile::load(ini).value("tray", "StartHidden"), "0");
    QCOMPARE(catcher.count(), 1);
}

QTEST_MAIN(TestLauncherWithoutTray)
#include "tst_launcher_without_tray.moc"
