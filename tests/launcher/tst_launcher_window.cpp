// The launcher in an X session with a real notification area (see with_tray_host.sh), its
// calculators replaced by stand-ins that record being started.

#include "autostart.h"
#include "unit1.h"

#include "calculator_stand_ins.h"

#include "common/ini_file.h"
#include "common/link_label.h"

#include "support/message_box_catcher.h"
#include "support/window_checks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/types.h>

using namespace veltrane::testing;
using namespace hubrel::testing;
using hubrel::launchEntries;

namespace {

// A launcher over a temporary program folder holding the calculator stand-ins and `settings` as
// "global.ini" (none when it is null), started as the program starts it.
class Hubrel {
public:
    explicit Hubrel(const QByteArray& settings = "[tray]\nStartHidden=0\nStartWithWindows=0\n")
    {
        placeAllStandIns(programs.path());
        if (!settings.isNull()) {
            QFile file(settingsPath());
            if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
                qFatal("cannot write global.ini");
        }
        MessageBoxCatcher startup;
        form = std::make_unique<hubrel::TForm1>(programs.path());
        veltrane::showMainWindow(form.get());
        if (form->isVisible()) {
            form->activateWindow();
            if (!QTest::qWaitForWindowActive(form.get()))
                qFatal("the window did not become active");
        }
        startupBoxes = startup.boxes();
    }

    QString settingsPath() const { return programs.filePath("global.ini"); }
    QByteArray settingsFile() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    template <typename T = QWidget> T* get(const char* name) const
    {
        return control<T>(form.get(), name);
    }
    QAction* menuItem(const char* name) const
    {
        auto* item = form->popupMenu()->findChild<QAction*>(QLatin1String(name));
        if (!item)
            qFatal("no menu item %s", name);
        return item;
    }
    QList<CaughtBox> choose(const char* item)
    {
        MessageBoxCatcher catcher;
        menuItem(item)->trigger();
        return catcher.boxes();
    }
    QList<CaughtBox> click(const char* name)
    {
        MessageBoxCatcher catcher;
        QTest::mouseClick(get(name), Qt::LeftButton, {}, QPoint(6, 8));
        return catcher.boxes();
    }

    QTemporaryDir programs;
    std::unique_ptr<hubrel::TForm1> form;
    QList<CaughtBox> startupBoxes;
};

// A real click of the pointer on the tray icon, through the X server.
void clickTrayIcon(const QSystemTrayIcon* tray, int clicks)
{
    const QPoint centre = tray->geometry().center();
    QProcess::execute(QStringLiteral("xdotool"),
                      {"mousemove", QString::number(centre.x()), QString::number(centre.y()),
                       "click", "--repeat", QString::number(clicks), "--delay", "80", "1"});
}

// The id of a running process started from the executable at `path`, or 0.
qint64 processRunning(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == target) {
            QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
            // A process that has ended but is not yet reaped ("Z") no longer runs.
            if (status.open(QIODevice::ReadOnly) && !status.readAll().contains(") Z "))
                return pid;
        }
    }
    return 0;
}

} // namespace

class TestLauncherWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void trayIconAndMenu();

    void menuStartHidesTheWindow_data();
    void menuStartHidesTheWindow();
    void linkStartKeepsTheWindow_data();
    void linkStartKeepsTheWindow();
    void missingCalculatorIsReported();

    void firstStartWithoutSettings();
    void closingWritesTheSettingsAndHides();
    void exitWritesNothing();
    void startHiddenShowsOnlyTheTrayIcon_data();
    void startHiddenShowsOnlyTheTrayIcon();
    void settingsItemShowsTheWindow();
    void aboutBox();

    void autostartFollowsTheCheckBox();
    void autostartRepairedAtStart();
    void sessionEndWritesTheSettingsAndLetsTheWindowClose();
    void unwritableSettingsAndAutostartAreReported();
    void theRealCalculatorsStart();

private:
    std::unique_ptr<QTemporaryDir> configHome_;
};

void TestLauncherWindow::initTestCase()
{
    QVERIFY2(QSystemTrayIcon::isSystemTrayAvailable(), "run this test with with_tray_host.sh");
}

void TestLauncherWindow::init()
{
    configHome_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_->path()));
}

void TestLauncherWindow::controlsAtTheirPlaces_data()
{
    addControlColumns();
    addControl("Image1", "Form1", {16, 8, 64, 64}, "");
    addControl("Label1", "Form1", {88, 16, 180, 32}, "Расчёт добротности фильтров эквалайзера.");
    addControl("Label2", "Form1", {88, 48, 79, 16}, "Запустить");
    addControl("Image2", "Form1", {16, 80, 64, 64}, "");
    addControl("Label3", "Form1", {88, 88, 168, 32}, "Звуковое давление в точке прослушивания.");
    addControl("Label4", "Form1", {88, 120, 79, 16}, "Запустить");
    addControl("Image3", "Form1", {16, 152, 64, 64}, "");
    addControl("Label5", "Form1", {88, 160, 178, 32}, "Рекомендуемый угол раскрытия для колонки.");
    addControl("Label6", "Form1", {88, 192, 79, 16}, "Запустить");
    addControl("Image4", "Form1", {16, 224, 64, 64}, "");
    addControl("Label7", "Form1", {88, 232, 158, 32}, "Количество колонок для зоны покрытия.");
    addControl("Label8", "Form1", {88, 264, 79, 16}, "Запустить");
    addControl("GroupBox1", "Form1", {8, 296, 265, 65}, " Настройки ");
    addControl("CheckBox1", "GroupBox1", {8, 24, 241, 17}, "Запускать свёрнутым в трей");
    addControl("CheckBox2", "GroupBox1", {8, 40, 241, 17}, "Добавить в автозагрузку");
}

void TestLauncherWindow::controlsAtTheirPlaces()
{
    Hubrel hubrel;
    const QWidget* placed = verifyControlRow(hubrel.form.get());
    QVERIFY(placed && placed->isVisible());
    if (auto* image = qobject_cast<const QLabel*>(placed);
        image && placed->objectName().startsWith("Image"))
        QVERIFY(!image->pixmap().isNull());
}

void TestLauncherWindow::trayIconAndMenu()
{
    Hubrel hubrel;
    QCOMPARE(hubrel.form->windowTitle(), "Veltrane");
    QCOMPARE(hubrel.form->size(), QSize(281, 369));
    QVERIFY(hubrel.form->trayIcon()->isVisible());
    QVERIFY(hubrel.form->trayIcon()->toolTip().isEmpty());
    QTRY_VERIFY(hubrel.form->trayIcon()->geometry().topLeft() != QPoint(0, 0)); // docked

    QStringList items, names;
    for (const QAction* item : hubrel.form->popupMenu()->actions()) {
        items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        names.append(item->objectName());
    }
    QCOMPARE(items, (QStringList{"Добротность Q фильтра", "Звуковое давление в точке",
                                 "Требуемый угол раскрытия", "Расчёт количества колонок", "-",
                                 "О программе", "Настройки", "Выход"}));
    QCOMPARE(names, (QStringList{"Q1", "N1", "N2", "N7", "N3", "N6", "N4", "N5"}));
    for (const char* withPicture : {"N6", "N4", "N5"})
        QVERIFY(!hubrel.menuItem(withPicture)->icon().isNull());

    // Tab goes from one check box to the other; the links are for the mouse.
    hubrel.get("CheckBox1")->setFocus();
    QTest::keyClick(hubrel.get("CheckBox1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), hubrel.get("CheckBox2"));
    QCOMPARE(hubrel.get("Label2")->focusPolicy(), Qt::NoFocus);
}

void TestLauncherWindow::menuStartHidesTheWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("entry");
    QTest::newRow("Добротность Q фильтра") << "Q1" << 0;
    QTest::newRow("Звуковое давление в точке") << "N1" << 1;
    QTest::newRow("Требуемый угол раскрытия") << "N2" << 2;
    QTest::newRow("Расчёт количества колонок") << "N7" << 3;
}

void TestLauncherWindow::menuStartHidesTheWindow()
{
    QFETCH(QString, item);
    QFETCH(int, entry);
    Hubrel hubrel;
    QVERIFY(hubrel.choose(qPrintable(item)).isEmpty());
    const QString folder = hubrel.programs.path();
    QTRY_COMPARE(
        startedWith(folder, launchEntries[entry]),
        (QStringList{QDir(folder).filePath(executableFileName(launchEntries[entry])), "0"}));
    QVERIFY(!hubrel.form->isVisible());
    QVERIFY(hubrel.form->trayIcon()->isVisible());
}

void TestLauncherWindow::linkStartKeepsTheWindow_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("entry");
    QTest::newRow("first link") << "Label2" << 0;
    QTest::newRow("second link") << "Label4" << 1;
    QTest::newRow("third link") << "Label6" << 2;
    QTest::newRow("fourth link") << "Label8" << 3;
}

void TestLauncherWindow::linkStartKeepsTheWindow()
{
    QFETCH(QString, link);
    QFETCH(int, entry);
    Hubrel hubrel;
    // Started from another working directory, the launcher still looks beside itself.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const auto boxes = hubrel.click(qPrintable(link));
    QDir::setCurrent(before);
    QVERIFY(boxes.isEmpty());
    QTRY_VERIFY(!startedWith(hubrel.programs.path(), launchEntries[entry]).isEmpty());
    QVERIFY(hubrel.form->isVisible());
}

void TestLauncherWindow::missingCalculatorIsReported()
{
    Hubrel hubrel;
    QVERIFY(QFile::remove(hubrel.programs.filePath("fanlo-1.0")));
    for (const auto& boxes : {hubrel.choose("N2"), hubrel.click("Label6")}) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, "Error");
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].lines(), (QStringList{"Файл fanlo-1.0 не найден или повреждён!",
                                                "Переустановите программу и попробуйте ещё раз."}));
        QVERIFY(hubrel.form->isVisible()); // a failed menu start does not hide
    }
}

void TestLauncherWindow::firstStartWithoutSettings()
{
    Hubrel hubrel{QByteArray()};
    QCOMPARE(hubrel.startupBoxes.size(), 1);
    QCOMPARE(hubrel.startupBoxes[0].title, "Error");
    QCOMPARE(hubrel.startupBoxes[0].lines(), (QStringList{"Файл с настройками не найден!",
                                                          "Восстановлены значения по умолчанию!"}));
    QVERIFY(!hubrel.get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(!hubrel.get<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(hubrel.form->isVisible());
    QVERIFY(!QFile::exists(hubrel.settingsPath()));
}

void TestLauncherWindow::closingWritesTheSettingsAndHides()
{
    Hubrel hubrel{QByteArray()};
    hubrel.click("CheckBox1");
    hubrel.click("CheckBox2");
    QVERIFY(!hubrel.form->close()); // refused: the program stays in the tray
    QVERIFY(!hubrel.form->isVisible());
    QCOMPARE(hubrel.settingsFile(), QByteArray("[tray]\nStartHidden=1\nStartWithWindows=1\n"));
}

void TestLauncherWindow::exitWritesNothing()
{
    Hubrel hubrel;
    const QByteArray before = hubrel.settingsFile();
    hubrel.click("CheckBox1");
    QTimer::singleShot(0, hubrel.form.get(), [&hubrel] { hubrel.menuItem("N5")->trigger(); });
    QCOMPARE(QApplication::exec(), 0); // the event loop ends at once
    QCOMPARE(hubrel.settingsFile(), before);
}

void TestLauncherWindow::startHiddenShowsOnlyTheTrayIcon_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << 1;
    QTest::newRow("double click") << 2;
}

void TestLauncherWindow::startHiddenShowsOnlyTheTrayIcon()
{
    QFETCH(int, clicks);
    Hubrel hubrel{"[tray]\nStartHidden=1\n"};
    QVERIFY(hubrel.startupBoxes.isEmpty());
    QVERIFY(!hubrel.form->isVisible());
    QVERIFY(hubrel.form->trayIcon()->isVisible());
    // Docked: the tray host has taken the icon in (it starts at the screen's corner).
    QTRY_VERIFY(hubrel.form->trayIcon()->geometry().topLeft() != QPoint(0, 0));
    clickTrayIcon(hubrel.form->trayIcon(), clicks);
    QTRY_VERIFY(hubrel.form->isVisible());
    QVERIFY(hubrel.get<QCheckBox>("CheckBox1")->isChecked());
}

void TestLauncherWindow::settingsItemShowsTheWindow()
{
    Hubrel hubrel;
    QVERIFY(!hubrel.form->close());
    QVERIFY(!hubrel.form->isVisible());
    hubrel.choose("N4");
    QTRY_VERIFY(hubrel.form->isVisible());
}

void TestLauncherWindow::aboutBox()
{
    Hubrel hubrel;
    const auto boxes = hubrel.choose("N6");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Information");
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    const QStringList lines = boxes[0].lines();
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], "Veltrane вер. 1.0");
    QCOMPARE(lines[2], "Программа позволяет запускать различные калькуляторы, которые упрощают");
    QCOMPARE(lines[9], "Программа работает из трея, и может запускаться через автозагрузку, что,");
    QVERIFY(lines[11].startsWith("связи обращайтесь на "));
}

void TestLauncherWindow::autostartFollowsTheCheckBox()
{
    Hubrel hubrel;
    const QString entry = configHome_->filePath("autostart/Veltrane.desktop");
    QVERIFY(!QFile::exists(entry));
    QVERIFY(hubrel.click("CheckBox2").isEmpty());
    QVERIFY(QFile::exists(entry));
    QCOMPARE(hubrel::autostart::registeredCommand(),
             u'"' + QCoreApplication::applicationFilePath() + u'"');
    QVERIFY(hubrel.click("CheckBox2").isEmpty());
    QVERIFY(!QFile::exists(entry));
}

void TestLauncherWindow::autostartRepairedAtStart()
{
    // An entry left by the program at an older place.
    QString error;
    QVERIFY(hubrel::autostart::enable(QStringLiteral("/old/place/hubrel"), &error));
    Hubrel hubrel{"[tray]\nStartWithWindows=1\n"};
    QVERIFY(hubrel.startupBoxes.isEmpty());
    QVERIFY(hubrel.get<QCheckBox>("CheckBox2")->isChecked());
    QCOMPARE(hubrel::autostart::registeredCommand(),
             u'"' + QCoreApplication::applicationFilePath() + u'"');
}

void TestLauncherWindow::sessionEndWritesTheSettingsAndLetsTheWindowClose()
{
    Hubrel hubrel;
    hubrel.click("CheckBox1");
    hubrel.form->FormEndSession();
    QCOMPARE(hubrel.settingsFile(), QByteArray("[tray]\nStartHidden=1\nStartWithWindows=0\n"));
    QVERIFY(hubrel.form->close());
}

void TestLauncherWindow::unwritableSettingsAndAutostartAreReported()
{
    Hubrel hubrel;
    // A file where the autostart folder should be, a folder where global.ini should be.
    QFile blocker(configHome_->filePath("autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto autostartBoxes = hubrel.click("CheckBox2");
    QCOMPARE(autostartBoxes.size(), 1);
    QCOMPARE(autostartBoxes[0].title, "Error");
    QVERIFY(!autostartBoxes[0].text.isEmpty());

    QVERIFY(QFile::remove(hubrel.settingsPath()));
    QVERIFY(QDir().mkdir(hubrel.settingsPath()));
    MessageBoxCatcher catcher;
    QVERIFY(!hubrel.form->close());
    QCOMPARE(catcher.count(), 1);
    QVERIFY(catcher.boxes()[0].text.startsWith("Cannot create file \"" + hubrel.settingsPath() +
                                               "\". "));
    QVERIFY(!hubrel.form->isVisible()); // still in the tray, still running
    QVERIFY(hubrel.form->trayIcon()->isVisible());
}

void TestLauncherWindow::theRealCalculatorsStart()
{
    // The launcher over the build's program folder: every link starts the real calculator.
    const QString folder = QStringLiteral(VELTRANE_PROGRAM_DIR);
    MessageBoxCatcher startup; // the build's folder may hold no global.ini
    hubrel::TForm1 form(folder);
    const char* links[] = {"Label2", "Label4", "Label6", "Label8"};
    for (std::size_t i = 0; i < launchEntries.size(); ++i) {
        const QString path = QDir(folder).filePath(executableFileName(launchEntries[i]));
        const qsizetype boxesBefore = startup.count();
        QTest::mouseClick(control(&form, links[i]), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(startup.count(), boxesBefore);
        // Its process appears, running that very file; then it is ended again.
        qint64 pid = 0;
        QTRY_VERIFY((pid = processRunning(path)) > 0);
        QVERIFY(::kill(pid_t(pid), SIGTERM) == 0);
        QTRY_COMPARE(processRunning(path), 0);
    }
}

QTEST_MAIN(TestLauncherWindow)
#include "tst_launcher_window.moc"
