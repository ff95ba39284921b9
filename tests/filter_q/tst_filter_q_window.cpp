#include "filter_q_settings.h"
#include "filter_q_window.h"

#include "common/ini_file.h"

#include "support/expected_texts.h"
#include "support/file_dialog_answerer.h"
#include "support/files.h"
#include "support/language.h"
#include "support/layout_check.h"
#include "support/window_driver.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace veltrane::testing {

namespace {

const QString record1 =
    QStringLiteral("Фильтр 1\tЦентральная частота Fc = 1000\tДобротность Q = 2,72\tGain = ");

// Stands in the desktop's place for file URLs, through Qt's own URL handler registry.
class OpenedFiles final : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void open(const QUrl& url) { paths.append(url.toLocalFile()); }
    QStringList paths;
};

// A nodra window over a temporary program folder with `config` as "config.ini" (none when it is
// null).
class Nodra : public OpenWindow<filter_q::FilterQWindow> {
public:
    explicit Nodra(const QByteArray& config = "[config]\nOpenFile=1\nStayOnTop=1\n")
    {
        if (!config.isNull())
            writeFile(settingsPath(), config);
        open(dir.path());
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("config.ini")); }
    QString status() const { return get<QStatusBar>("statusBar")->currentMessage(); }
    QStringList results() const { return {text("lowerResultLabel"), text("qResultLabel")}; }
    void computeExample()
    {
        type("centreEdit", QStringLiteral("1000"));
        type("upperEdit", QStringLiteral("1200"));
        if (!press("upperEdit", Qt::Key_Return).isEmpty())
            qFatal("the example calculation failed");
    }

    QTemporaryDir dir;
};

} // namespace

class TestFilterQWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void controlsAndLayout_data();
    void controlsAndLayout();
    void fieldsTakeAtMostFiveCharacters();

    void enterCalculatesInEitherField_data();
    void enterCalculatesInEitherField();
    void numberedMessages_data();
    void numberedMessages();

    void addNeedsAQ();
    void addAndClearByButtonAndHotKey();
    void hotKeyStatusNamesTheRecordAsSaved_data();
    void hotKeyStatusNamesTheRecordAsSaved();
    void saveEmptyListOpensNoDialog();
    void saveWritesTheFileAndOpensIt();
    void saveCancelledOrUncheckedOpensNothing();
    void failedSaveIsReportedAndKeepsTheList();
    void informationBox();

    void statusHints_data();
    void statusHints();
    void hotKeysLeaveTheFieldAsItWas_data();
    void hotKeysLeaveTheFieldAsItWas();
    void hotKeysOnlyInTheFields();
    void stayOnTopChangeKeepsTheList();

    void firstStartWithoutSettings();
    void settingsFromTheFile();
    void offScreenPositionIsBroughtBack();
    void unwritableSettingsAreReportedOnceAndTheWindowCloses();

private:
    OpenedFiles opened_;
};

void TestFilterQWindow::initTestCase()
{
    QCoreApplication::setApplicationName(filter_q::FilterQWindow::applicationTitle());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened_, "open");
}

void TestFilterQWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    opened_.paths.clear();
}

void TestFilterQWindow::controlsAndLayout_data()
{
    addLanguageRows();
}

void TestFilterQWindow::controlsAndLayout()
{
    QFETCH(Language, language);
    const LanguageScope scope(language);
    Nodra nodra;
    for (const char* name : {"calculateButton", "addButton", "clearButton", "saveButton"}) {
        auto* button = nodra.get<QToolButton>(name);
        QCOMPARE(button->focusPolicy(),
                 Qt::TabFocus); // Tab reaches it, a click does not move the focus
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->accessibleName().isEmpty()); // a picture alone says nothing to a reader
        // The 81 × 81 picture fills the button, pixel for pixel, over the white window.
        QImage expected(81, 81, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawPixmap(0, 0, button->icon().pixmap(81, 81));
        QCOMPARE(button->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
    for (const char* name : {"openFileCheck", "stayOnTopCheck"})
        QCOMPARE(nodra.get(name)->focusPolicy(), Qt::StrongFocus); // a click takes it, as Tab

    // The last 81-pixel button, like the 321-pixel curve, reaches one pixel past the window.
    const LayoutExceptions exceptions{{}, {"curvePicture", "saveButton"}, 1};
    VERIFY_LAYOUT(nodra.window.get(), exceptions);
    nodra.computeExample();
    VERIFY_LAYOUT(nodra.window.get(), exceptions);
}

void TestFilterQWindow::fieldsTakeAtMostFiveCharacters()
{
    Nodra nodra;
    QCOMPARE(nodra.window->windowTitle(), "Расчёт добротности фильтра Q");
    QCOMPARE(nodra.window->size(), QSize(320, 300));
    QCOMPARE(QApplication::focusWidget(), nodra.get("centreEdit"));
    QCOMPARE(nodra.status(), "Нажмите Ctrl+I для доп. информации");
    QCOMPARE(nodra.get<QLabel>("curvePicture")->pixmap().size(), QSize(321, 101));
    nodra.type("centreEdit", QStringLiteral("1234567"));
    QCOMPARE(nodra.get<QLineEdit>("centreEdit")->text(), "12345");
}

void TestFilterQWindow::enterCalculatesInEitherField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the centre field") << "centreEdit" << int(Qt::Key_Return);
    QTest::newRow("Enter in the upper field") << "upperEdit" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << "centreEdit" << int(Qt::Key_Enter);
    QTest::newRow("the calculate button") << "" << 0;
}

void TestFilterQWindow::enterCalculatesInEitherField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    Nodra nodra;
    nodra.type("centreEdit", QStringLiteral("1000"));
    nodra.type("upperEdit", QStringLiteral("1200"));
    const auto boxes = field.isEmpty() ? nodra.click("calculateButton")
                                       : nodra.press(qPrintable(field), Qt::Key(key));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(nodra.results(), (QStringList{"833", "2,72"}));
}

void TestFilterQWindow::numberedMessages_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QStringList>("message");

    QTest::newRow("centre equals upper: 02") << "1000"
                                             << "1000" << centreAboveUpper;
    QTest::newRow("centre 0: 01") << "0"
                                  << "500" << wrongFrequencies;
    QTest::newRow("empty fields: 01") << ""
                                      << "" << wrongFrequencies;
    QTest::newRow("blanks only: 01") << "  "
                                     << "1200" << wrongFrequencies;
    QTest::newRow("hexadecimal prefix alone: 01") << "$"
                                                  << "1200" << wrongFrequencies;
    QTest::newRow("fraction: 01") << "999,5"
                                  << "1200" << wrongFrequencies;
}

void TestFilterQWindow::numberedMessages()
{
    QFETCH(QString, centre);
    QFETCH(QString, upper);
    QFETCH(QStringList, message);
    Nodra nodra;
    nodra.type("centreEdit", centre);
    nodra.type("upperEdit", upper);
    const auto boxes = nodra.press("centreEdit", Qt::Key_Return);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, filter_q::FilterQWindow::applicationTitle());
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].lines(), message);
    QCOMPARE(nodra.results(), (QStringList{"???", "???"}));
}

void TestFilterQWindow::addNeedsAQ()
{
    Nodra nodra;
    const auto boxes = nodra.press("centreEdit", Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].lines(), noQYet);
    QCOMPARE(boxes[0].lines().last(), "Введите нужные данные и нажмите кнопку \"Вычислить\".");
    QVERIFY(nodra.window->resultList().isEmpty());
    QCOMPARE(nodra.window->resultList().counter(), 0);
    QCOMPARE(nodra.click("addButton").size(), 1);
}

void TestFilterQWindow::addAndClearByButtonAndHotKey()
{
    Nodra nodra;
    nodra.computeExample();
    QVERIFY(nodra.press("upperEdit", Qt::Key_A, Qt::ControlModifier).isEmpty());
    QCOMPARE(nodra.window->resultList().records(), QStringList{record1});
    QCOMPARE(nodra.status(), "Запись №1 добавлена в список");

    QVERIFY(nodra.click("addButton").isEmpty());
    QVERIFY(nodra.click("addButton").isEmpty());
    QCOMPARE(nodra.window->resultList().records().size(), 3);
    QVERIFY(nodra.window->resultList().records()[1].startsWith("Фильтр 2\t"));
    QCOMPARE(nodra.status(), "Запись №1 добавлена в список"); // the button writes no status

    QVERIFY(nodra.press("centreEdit", Qt::Key_D, Qt::ControlModifier).isEmpty());
    QCOMPARE(nodra.status(), "Список очищен, удалено 3 записи(ей)");
    QVERIFY(nodra.window->resultList().isEmpty());

    QVERIFY(nodra.click("addButton").isEmpty());
    QCOMPARE(nodra.window->resultList().records(), QStringList{record1}); // numbered from 1 again
    QVERIFY(nodra.click("clearButton").isEmpty());
    QVERIFY(nodra.window->resultList().isEmpty());
    QCOMPARE(nodra.status(), "Список очищен, удалено 3 записи(ей)");
}

void TestFilterQWindow::hotKeyStatusNamesTheRecordAsSaved_data()
{
    QTest::addColumn<int>("additions");
    QTest::addColumn<int>("number"); // of the last record: its counter is a byte
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("255th") << 255 << 255;
    QTest::newRow("256th: the counter wraps to 0") << 256 << 0;
    QTest::newRow("257th") << 257 << 1;
}

void TestFilterQWindow::hotKeyStatusNamesTheRecordAsSaved()
{
    QFETCH(int, additions);
    QFETCH(int, number);
    Nodra nodra;
    nodra.computeExample();
    for (int added = 0; added < additions; ++added)
        QVERIFY(nodra.press("upperEdit", Qt::Key_A, Qt::ControlModifier).isEmpty());
    QCOMPARE(nodra.status(), QStringLiteral("Запись №%1 добавлена в список").arg(number));

    const QString path = nodra.dir.filePath("filters.txt");
    FileDialogAnswerer answerer(path);
    QVERIFY(nodra.press("upperEdit", Qt::Key_S, Qt::ControlModifier).isEmpty());
    const QList<QByteArray> lines = readFile(path).split('\n');
    QCOMPARE(lines.size(), additions + 1); // the last record ends the file with CR LF
    const QByteArray& last = lines[additions - 1];
    QVERIFY2(last.startsWith(QStringLiteral("Фильтр %1\t").arg(number).toUtf8()), last.constData());
}

void TestFilterQWindow::saveEmptyListOpensNoDialog()
{
    Nodra nodra;
    FileDialogAnswerer answerer(nodra.dir.filePath("never.txt"));
    for (const auto& boxes :
         {nodra.click("saveButton"), nodra.press("centreEdit", Qt::Key_S, Qt::ControlModifier)}) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].lines(), emptyList);
    }
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(!QFile::exists(nodra.dir.filePath("never.txt")));
}

void TestFilterQWindow::saveWritesTheFileAndOpensIt()
{
    Nodra nodra;
    nodra.computeExample();
    nodra.click("addButton");
    nodra.type("upperEdit", QStringLiteral("2000"));
    nodra.press("upperEdit", Qt::Key_Return);
    nodra.click("addButton");

    const QString path = nodra.dir.filePath("filters.txt");
    writeFile(path, "an older, longer file of the same name\r\n\r\n\r\n\r\n");
    {
        FileDialogAnswerer answerer(nodra.dir.filePath("filters")); // the suffix is added
        QVERIFY(nodra.click("saveButton").isEmpty());
        QCOMPARE(answerer.seen().size(), 1);
        const SeenFileDialog dialog = answerer.seen()[0];
        QCOMPARE(dialog.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(dialog.nameFilters, QStringList{"Текстовый файл (*.txt)"});
        QCOMPARE(dialog.defaultSuffix, "txt");
        QVERIFY(!dialog.confirmsOverwrite);
    }
    const QByteArray expected =
        (record1 + "\r\n" +
         "Фильтр 2\tЦентральная частота Fc = 1000\tДобротность Q = 0,67\tGain = \r\n")
            .toUtf8();
    QCOMPARE(readFile(path), expected);
    QCOMPARE(opened_.paths, QStringList{path});

    // Ctrl+S in a field saves the same way.
    FileDialogAnswerer again(nodra.dir.filePath("second.txt"));
    QVERIFY(nodra.press("centreEdit", Qt::Key_S, Qt::ControlModifier).isEmpty());
    QCOMPARE(readFile(nodra.dir.filePath("second.txt")), expected);
    QCOMPARE(opened_.paths.size(), 2);
}

void TestFilterQWindow::saveCancelledOrUncheckedOpensNothing()
{
    Nodra nodra;
    nodra.computeExample();
    nodra.click("addButton");
    {
        FileDialogAnswerer cancel{QString()};
        QVERIFY(nodra.click("saveButton").isEmpty());
        QCOMPARE(cancel.seen().size(), 1);
    }
    QVERIFY(opened_.paths.isEmpty());
    QCOMPARE(QDir(nodra.dir.path()).entryList({"*.txt"}, QDir::Files), QStringList{});

    QTest::mouseClick(nodra.get("openFileCheck"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!nodra.get<QCheckBox>("openFileCheck")->isChecked());
    FileDialogAnswerer answerer(nodra.dir.filePath("quiet.txt"));
    QVERIFY(nodra.click("saveButton").isEmpty());
    QCOMPARE(readFile(nodra.dir.filePath("quiet.txt")), (record1 + "\r\n").toUtf8());
    QVERIFY(opened_.paths.isEmpty());
}

void TestFilterQWindow::failedSaveIsReportedAndKeepsTheList()
{
    Nodra nodra;
    nodra.computeExample();
    nodra.click("addButton");
    const QString path = nodra.dir.filePath("no-such-folder/filters.txt");
    FileDialogAnswerer answerer(path);
    const auto boxes = nodra.click("saveButton");
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Error");
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    const QString start = "Cannot create file \"" + QDir::toNativeSeparators(path) + "\". ";
    QVERIFY2(boxes[0].text.startsWith(start) && boxes[0].text.size() > start.size(),
             qPrintable(boxes[0].text));
    QVERIFY(opened_.paths.isEmpty());
    QCOMPARE(nodra.window->resultList().records(), QStringList{record1});
}

void TestFilterQWindow::informationBox()
{
    Nodra nodra;
    const auto boxes = nodra.press("upperEdit", Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, filter_q::FilterQWindow::applicationTitle());
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    const QStringList lines = boxes[0].lines();
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[0], "Nodra");
    QCOMPARE(lines[1], "версия " + QString::fromUtf16(programs::filterQ.version));
    QCOMPARE(lines[7], "Горячие клавиши:");
    QCOMPARE(lines.mid(8, 5),
             (QStringList{"\tEnter\tВыполнить расчёт", "\tCtrl+A\tДобавить результат в список",
                          "\tCtrl+D\tОчистить список", "\tCtrl+S\tСохранить список в файл",
                          "\tCtrl+I\tОкно информации"}));
    QCOMPARE(lines[14], "Подробную инфомацию см. в файле readme.txt.");
    QVERIFY(lines[16].startsWith("Обратную связь присылайте на почту "));
    QVERIFY(lines[17].startsWith("Изображения взяты с сайта "));
}

void TestFilterQWindow::statusHints_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::newRow("calculate") << "calculateButton"
                               << "Рассчитать добротность фильтра";
    QTest::newRow("add") << "addButton"
                         << "Добавить значение в список";
    QTest::newRow("clear") << "clearButton"
                           << "Очистить список";
    QTest::newRow("save") << "saveButton"
                          << "Сохранить список в файл";
}

void TestFilterQWindow::statusHints()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    Nodra nodra;
    QTest::mouseMove(nodra.get(qPrintable(button)), QPoint(40, 40));
    QTRY_COMPARE(nodra.status(), hint);
    QTest::mouseMove(nodra.get("curvePicture"), QPoint(150, 50)); // over the picture: no change
    QCOMPARE(nodra.status(), hint);                        // the move is delivered within mouseMove
    QTest::mouseMove(nodra.window.get(), QPoint(120, 30)); // the bare window
    QTRY_COMPARE(nodra.status(), QString());
}

void TestFilterQWindow::hotKeysLeaveTheFieldAsItWas_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("status"); // what the key says it did; empty: unchanged
    QTest::addColumn<int>("boxes");

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+A adds") << int(Qt::Key_A) << ctrl << "Запись №2 добавлена в список" << 0;
    QTest::newRow("Ctrl+D clears")
        << int(Qt::Key_D) << ctrl << "Список очищен, удалено 1 записи(ей)" << 0;
    QTest::newRow("Ctrl+Shift+D clears") << int(Qt::Key_D) << (ctrl | Qt::ShiftModifier)
                                         << "Список очищен, удалено 1 записи(ей)" << 0;
    QTest::newRow("Ctrl+I informs") << int(Qt::Key_I) << ctrl << "" << 1;
    QTest::newRow("Ctrl+S saves (cancelled)") << int(Qt::Key_S) << ctrl << "" << 0;
}

void TestFilterQWindow::hotKeysLeaveTheFieldAsItWas()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, status);
    QFETCH(int, boxes);
    Nodra nodra;
    nodra.computeExample();
    QVERIFY(nodra.click("addButton").isEmpty());
    const QString before = nodra.status();
    auto* upper = nodra.get<QLineEdit>("upperEdit");
    upper->setFocus();
    upper->setCursorPosition(1);

    FileDialogAnswerer cancel{QString()};
    QCOMPARE(nodra.press(upper, Qt::Key(key), modifiers).size(), boxes);
    QCOMPARE(upper->text(), "1200");
    QCOMPARE(upper->cursorPosition(), 1);
    QVERIFY(!upper->hasSelectedText());
    QCOMPARE(nodra.status(), status.isEmpty() ? before : status);
    // The next Enter computes from what the user typed.
    QVERIFY(nodra.press(upper, Qt::Key_Return).isEmpty());
    QCOMPARE(nodra.results(), (QStringList{"833", "2,72"}));
}

void TestFilterQWindow::hotKeysOnlyInTheFields()
{
    Nodra nodra;
    nodra.computeExample();
    auto* check = nodra.get<QCheckBox>("openFileCheck");
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(QApplication::focusWidget(), check);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_I, Qt::Key_S})
        QVERIFY(nodra.press(check, key, Qt::ControlModifier).isEmpty());
    QVERIFY(nodra.window->resultList().isEmpty());
    QCOMPARE(nodra.status(), "Нажмите Ctrl+I для доп. информации");

    // The picture buttons leave the focus where it was.
    nodra.get("upperEdit")->setFocus();
    nodra.click("addButton");
    QCOMPARE(QApplication::focusWidget(), nodra.get("upperEdit"));
}

void TestFilterQWindow::stayOnTopChangeKeepsTheList()
{
    Nodra nodra;
    QVERIFY(nodra.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    nodra.computeExample();
    nodra.click("addButton");
    QTest::mouseClick(nodra.get("stayOnTopCheck"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!nodra.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(QTest::qWaitForWindowExposed(nodra.window.get()));
    QCOMPARE(nodra.window->resultList().records(), QStringList{record1});
    QVERIFY(nodra.click("addButton").isEmpty());
    QVERIFY(nodra.window->resultList().records()[1].startsWith("Фильтр 2\t"));

    QVERIFY(nodra.window->close());
    const IniFile ini = IniFile::load(nodra.settingsPath());
    QCOMPARE(ini.value("config", "StayOnTop"), "0");
}

void TestFilterQWindow::firstStartWithoutSettings()
{
    Nodra nodra{QByteArray()};
    QCOMPARE(nodra.startupBoxes.size(), 1);
    QCOMPARE(nodra.startupBoxes[0].title, filter_q::FilterQWindow::applicationTitle());
    QCOMPARE(nodra.startupBoxes[0].lines(), noSettingsFile);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(nodra.window->pos(), filter_q::FilterQSettings::defaultPosition(screen));
    QVERIFY(nodra.get<QCheckBox>("openFileCheck")->isChecked());
    QVERIFY(nodra.get<QCheckBox>("stayOnTopCheck")->isChecked());
    QVERIFY(nodra.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    nodra.window->move(123, 45);
    QVERIFY(nodra.window->close());
    const IniFile ini = IniFile::load(nodra.settingsPath());
    QCOMPARE(ini.value("config", "OpenFile"), "1");
    QCOMPARE(ini.value("config", "StayOnTop"), "1");
    QCOMPARE(ini.value("form", "PositionX"), "123");
    QCOMPARE(ini.value("form", "PositionY"), "45");
}

void TestFilterQWindow::settingsFromTheFile()
{
    Nodra nodra{
        "[config]\r\nOpenFile=0\r\nStayOnTop=0\r\n[form]\r\nPositionX=0x20\r\nPositionY=40\r\n"};
    QVERIFY(nodra.startupBoxes.isEmpty());
    QVERIFY(!nodra.get<QCheckBox>("openFileCheck")->isChecked());
    QVERIFY(!nodra.get<QCheckBox>("stayOnTopCheck")->isChecked());
    QVERIFY(!nodra.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(nodra.window->pos(), QPoint(32, 40));
}

void TestFilterQWindow::offScreenPositionIsBroughtBack()
{
    Nodra nodra{"[form]\nPositionX=2000000000\nPositionY=-2000000000\n"};
    QVERIFY(nodra.startupBoxes.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(nodra.window->frameGeometry().topLeft()));
}

void TestFilterQWindow::unwritableSettingsAreReportedOnceAndTheWindowCloses()
{
    Nodra nodra;
    // A folder in the way: the settings cannot be written there.
    QVERIFY(QFile::remove(nodra.settingsPath()));
    QVERIFY(QDir().mkdir(nodra.settingsPath()));
    MessageBoxCatcher catcher;
    QVERIFY(nodra.window->close());
    QCOMPARE(catcher.count(), 1);
    QCOMPARE(catcher.boxes()[0].title, "Error");
    QVERIFY(catcher.boxes()[0].text.contains("config.ini"));
    QVERIFY(!nodra.window->isVisible());
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestFilterQWindow)
#include "tst_filter_q_window.moc"
