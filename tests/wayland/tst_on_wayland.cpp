// nodra on Wayland (see weston_session.sh), where a program cannot keep its window above others.

#include "filter_q_window.h"

#include "support/files.h"
#include "support/window_driver.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace veltrane::testing {

class TestOnWayland final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void stayOnTopIsNotOfferedAndTheWindowStays();
};

void TestOnWayland::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName().startsWith("wayland"),
             "run this test in weston_session.sh");
    QCoreApplication::setApplicationName(filter_q::FilterQWindow::applicationTitle());
}

void TestOnWayland::stayOnTopIsNotOfferedAndTheWindowStays()
{
    QTemporaryDir programs;
    writeFile(programs.filePath("config.ini"), "[config]\nStayOnTop=1\n");
    filter_q::FilterQWindow window(programs.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWindow* shown = window.windowHandle();

    auto* stayOnTop = window.findChild<QCheckBox*>("stayOnTopCheck");
    QVERIFY(!stayOnTop->isEnabled()); // nothing false is offered
    QVERIFY(stayOnTop->isChecked());  // the setting is kept for other desktops
    QVERIFY(!stayOnTop->toolTip().isEmpty());
    QVERIFY(!(window.windowFlags() & Qt::WindowStaysOnTopHint));
    // Nothing re-creates the window: it stays where the compositor put it.
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowHandle(), shown);

    QVERIFY(window.close());
    QCOMPARE(readFile(programs.filePath("config.ini")).contains("StayOnTop=1"), true);
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestOnWayland)
#include "tst_on_wayland.moc"
