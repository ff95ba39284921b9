// The windows under a real window manager (openbox, see desktop_session.sh): what only a framed
// window on an X display shows.

#include "support/program_windows.h"
#include "support/window_driver.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace veltrane::testing {

class TestWindowsOnADesktop final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void centredWithTheirFrame_data();
    void centredWithTheirFrame();
};

void TestWindowsOnADesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), "xcb");
}

void TestWindowsOnADesktop::centredWithTheirFrame_data()
{
    QTest::addColumn<QString>("program");
    for (const char* program : {"ludvar", "ambisk", "fanlo"})
        QTest::newRow(program) << program;
}

void TestWindowsOnADesktop::centredWithTheirFrame()
{
    QFETCH(QString, program);
    QTemporaryDir programs; // ludvar finds no catalogue there and says so in a box
    std::unique_ptr<QWidget> window;
    boxesOf([&] {
        window = makeWindow(programNamed(program), programs.path(), ProgramFiles::AsTheyAre);
        showActive(window.get());
    });
    // The window manager frames the window, then the framed window stands at the centre.
    QTRY_VERIFY_WITH_TIMEOUT(!window->windowHandle()->frameMargins().isNull(), 30000);
    const QPoint centre = window->screen()->availableGeometry().center();
    QTRY_VERIFY2_WITH_TIMEOUT((window->frameGeometry().center() - centre).manhattanLength() <= 1,
                              qPrintable(QStringLiteral("frame %1,%2 %3×%4")
                                             .arg(window->frameGeometry().x())
                                             .arg(window->frameGeometry().y())
                                             .arg(window->frameGeometry().width())
                                             .arg(window->frameGeometry().height())),
                              30000);
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestWindowsOnADesktop)
#include "tst_windows_on_a_desktop.moc"
