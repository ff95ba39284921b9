// The windows under a real window manager (openbox, see desktop_session.sh): what only a framed
// window on an X display shows.

#include "dispersion_window.h"
#include "sound_pressure_window.h"
#include "surround_window.h"

#include "support/window_driver.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>

using CreateWindow = std::function<std::unique_ptr<QWidget>(const QString& programs)>;
Q_DECLARE_METATYPE(CreateWindow)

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
    QTest::addColumn<CreateWindow>("create");
    QTest::newRow("ludvar") << CreateWindow([](const QString& programs) {
        return std::make_unique<sound_pressure::SoundPressureWindow>(programs);
    });
    QTest::newRow("ambisk") << CreateWindow(
        [](const QString&) { return std::make_unique<surround::SurroundWindow>(); });
    QTest::newRow("fanlo") << CreateWindow(
        [](const QString&) { return std::make_unique<dispersion::DispersionWindow>(); });
}

void TestWindowsOnADesktop::centredWithTheirFrame()
{
    QFETCH(CreateWindow, create);
    QTemporaryDir programs; // ludvar finds no catalogue there and says so in a box
    std::unique_ptr<QWidget> window;
    boxesOf([&] {
        window = create(programs.path());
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
