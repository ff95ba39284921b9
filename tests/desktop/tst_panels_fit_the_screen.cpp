// Each window with its panel open, on a framed desktop whose taskbar takes 48 pixels at the
// bottom, at the screen size and scale the test is run with (VELTRANE_SCREEN and
// QT_SCALE_FACTOR, see CMakeLists.txt): the whole window, frame and title bar included, inside
// the screen's free area, and every control of the panel in sight or in reach of its scroll bar,
// in each of the panel's sections.

#include "common/more_panel.h"

#include "support/program_windows.h"
#include "support/window_driver.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

namespace veltrane::testing {

namespace {

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3×%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class TestPanelsFitTheScreen final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void openPanelFits_data();
    void openPanelFits();
};

void TestPanelsFitTheScreen::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), "xcb");
    // The session started the program once the taskbar had reserved its strip.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY2(screen->availableGeometry().height() < screen->geometry().height(),
             qPrintable(describe(screen->availableGeometry())));
}

void TestPanelsFitTheScreen::openPanelFits_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("section"); // the tab shown; 0 for a panel of one section
    QTest::newRow("ludvar, system") << "ludvar" << 0;
    QTest::newRow("ludvar, room") << "ludvar" << 1;
    QTest::newRow("ludvar, subwoofer") << "ludvar" << 2;
    QTest::newRow("ambisk, ceiling") << "ambisk" << 0;
    QTest::newRow("ambisk, layout") << "ambisk" << 1;
    QTest::newRow("nodra") << "nodra" << 0;
}

void TestPanelsFitTheScreen::openPanelFits()
{
    QFETCH(QString, program);
    QFETCH(int, section);
    QTemporaryDir programs; // a folder without the programs' files: their boxes are answered
    std::unique_ptr<QWidget> opened;
    boxesOf([&] {
        opened = makeWindow(programNamed(program), programs.path(), ProgramFiles::AsTheyAre);
        showActive(opened.get());
    });
    QWidget* window = opened.get();
    const auto* more = window->findChild<MorePanel*>();
    QVERIFY(more);
    QTRY_VERIFY_WITH_TIMEOUT(!window->windowHandle()->frameMargins().isNull(), 20000);

    boxesOf([&] { QTest::mouseClick(more->toggle(), Qt::LeftButton); });
    QVERIFY(more->isOpen());
    // The sections' tabs, not a section's own.
    if (auto* tabs = more->panel()->findChild<QTabWidget*>("panelSections")) {
        QTabBar* bar = tabs->tabBar();
        QVERIFY(section < bar->count());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(section).center());
        QTRY_COMPARE(tabs->currentIndex(), section);
    } else {
        QCOMPARE(section, 0);
    }
    const QRect available = window->screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(
        available.contains(window->frameGeometry()),
        qPrintable(QStringLiteral("frame %1 in %2")
                       .arg(describe(window->frameGeometry()), describe(available))),
        30000);
    // The window got the size it asked for: the window manager did not cut it.
    QTRY_COMPARE_WITH_TIMEOUT(window->windowHandle()->size(), window->size(), 20000);

    // Every control of the panel lies inside the window; or the panel scrolls, its scroll area
    // inside the window with a scroll bar to bring each into sight.
    QWidget* panel = more->panel();
    auto* scroller = panel->findChild<QScrollArea*>();
    QVERIFY(scroller);
    const bool scrolls =
        scroller->verticalScrollBar()->isVisible() || scroller->horizontalScrollBar()->isVisible();
    if (scrolls) {
        QVERIFY(window->rect().contains(
            QRect(scroller->mapTo(window, QPoint(0, 0)), scroller->size())));
    } else {
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window))
                continue;
            const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(place),
                     qPrintable(control->objectName() + QStringLiteral(" at ") + describe(place)));
        }
    }
    qInfo().noquote() << "window" << describe(window->frameGeometry()) << "in"
                      << describe(available) << (scrolls ? "scrolling" : "");
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestPanelsFitTheScreen)
#include "tst_panels_fit_the_screen.moc"
