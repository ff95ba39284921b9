#include "settings.h"
#include "unit1.h"

#include "common/ini_file.h"

#include "support/file_dialog_answerer.h"
#include "support/message_box_catcher.h"
#include "support/typing.h"
#include "support/window_checks.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace veltrane::testing;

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
// null), shown and active, its start-up boxes answered and kept.
class Nodra {
public:
    explicit Nodra(const QByteArray& config = "[config]\nOpenFile=1\nStayOnTop=1\n")
    {
        if (!config.isNull())
            writeFile(settingsPath(), config);
        MessageBoxCatcher startup;
        form = std::make_unique<nodra::TForm1>(dir.path());
        showActive(form.get());
        startupBoxes = startup.boxes();
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    QString settingsPath() const { return dir.filePath(QStringLiteral("config.ini")); }

    template <typename T = QWidget> T* get(const char* name) const
    {
        return control<T>(form.get(), name);
    }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    QStringList results() const
    {
        return {get<QLabel>("Label5")->text(), get<QLabel>("Label6")->text()};
    }

    void type(const char* edit, const QString& text) { retype(get(edit), text); }
    // Presses a key in a field (or in whatever has the focus) and returns the boxes it opened.
    QList<CaughtBox> press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        MessageBoxCatcher catcher;
        QTest::keyClick(target, key, modifiers);
        return catcher.boxes();
    }
    QList<CaughtBox> click(const char* button)
    {
        MessageBoxCatcher catcher;
        QTest::mouseClick(get(button), Qt::LeftButton);
        return catcher.boxes();
    }
    void computeExample()
    {
        type("Edit1", QStringLiteral("1000"));
        type("Edit2", QStringLiteral("1200"));
        if (!press(get("Edit2"), Qt::Key_Return).isEmpty())
            qFatal("the example calculation failed");
    }

    QTemporaryDir dir;
    std::unique_ptr<nodra::TForm1> form;
    QList<CaughtBox> startupBoxes;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFilterQWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void fieldsTakeAtMostFiveCharacters();

    void enterCalculatesInEitherField_data();
    void enterCalculatesInEitherField();
    void numberedMessages_data();
    void numberedMessages();

    void addNeedsAQ();
    void addAndClearByButtonAndHotKey();
    void saveEmptyListOpensNoDialog();
    void saveWritesTheFileAndOpensIt();
    void saveCancelledOrUncheckedOpensNothing();
    void failedSaveIsReportedAndKeepsTheList();
    void informationBox();

    void statusHints_data();
    void statusHints();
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
    QCoreApplication::setApplicationName(QStringLiteral("nodra ver. 1.0"));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened_, "open");
}

void TestFilterQWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    opened_.paths.clear();
}

void TestFilterQWindow::controlsAtTheirPlaces_data()
{
    addControlColumns();
    addControl("Label4", "Form1", {8, 6, 97, 16}, "Fнижн (-3 дБ)");
    addControl("Label5", "Form1", {49, 28, 25, 16}, "???");
    addControl("Label1", "Form1", {135, 6, 54, 16}, "Fцентр");
    addControl("Edit1", "Form1", {136, 24, 50, 24}, "");
    addControl("Label2", "Form1", {224, 6, 94, 16}, "Fверх (-3 дБ)");
    addControl("Edit2", "Form1", {244, 24, 50, 24}, "");
    addControl("Image1", "Form1", {0, 46, 321, 101}, "");
    addControl("Label7", "Form1", {300, 60, 18, 16}, "Гц");
    addControl("Label3", "Form1", {56, 138, 128, 16}, "Добротность Q = ");
    addControl("Label6", "Form1", {184, 139, 25, 16}, "???");
    addControl("SpeedButton1", "Form1", {0, 160, 81, 81}, "");
    addControl("SpeedButton2", "Form1", {80, 160, 81, 81}, "");
    addControl("SpeedButton3", "Form1", {160, 160, 81, 81}, "");
    addControl("SpeedButton4", "Form1", {240, 160, 81, 81}, "");
    addControl("CheckBox1", "Form1", {8, 246, 305, 17}, "Открыть файл после сохранения");
    addControl("CheckBox2", "Form1", {8, 262, 305, 17}, "Окно программы поверх всех окон");
    addControl("StatusBar1", "Form1", {0, 281, 320, 19}, "");
}

void TestFilterQWindow::controlsAtTheirPlaces()
{
    Nodra nodra;
    const QWidget* placed = verifyControlRow(nodra.form.get());
    QVERIFY(placed && placed->isVisible());
    if (auto* button = qobject_cast<const QToolButton*>(placed)) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->accessibleName().isEmpty()); // a picture alone says nothing to a reader
    }
    if (auto* check = qobject_cast<const QCheckBox*>(placed))
        QVERIFY(!(check->focusPolicy() & Qt::TabFocus));
}

void TestFilterQWindow::fieldsTakeAtMostFiveCharacters()
{
    Nodra nodra;
    QCOMPARE(nodra.form->windowTitle(), "Расчёт добротности фильтра Q");
    QCOMPARE(nodra.form->size(), QSize(320, 300));
    QCOMPARE(QApplication::focusWidget(), nodra.get("Edit1"));
    QCOMPARE(nodra.status(), "Нажмите Ctrl+I для доп. информации");
    QCOMPARE(nodra.get<QLabel>("Image1")->pixmap().size(), QSize(321, 101));
    nodra.type("Edit1", QStringLiteral("1234567"));
    QCOMPARE(nodra.get<QLineEdit>("Edit1")->text(), "12345");
    QTest::keyClick(nodra.get("Edit1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), nodra.get("Edit2"));
    QTest::keyClick(nodra.get("Edit2"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), nodra.get("Edit1"));
}

void TestFilterQWindow::enterCalculatesInEitherField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the centre field") << "Edit1" << int(Qt::Key_Return);
    QTest::newRow("Enter in the upper field") << "Edit2" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << "Edit1" << int(Qt::Key_Enter);
    QTest::newRow("the calculate button") << "" << 0;
}

void TestFilterQWindow::enterCalculatesInEitherField()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    Nodra nodra;
    nodra.type("Edit1", QStringLiteral("1000"));
    nodra.type("Edit2", QStringLiteral("1200"));
    const auto boxes = field.isEmpty() ? nodra.click("SpeedButton1")
                                       : nodra.press(nodra.get(qPrintable(field)), Qt::Key(key));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(nodra.results(), (QStringList{"833", "2,72"}));
}

void TestFilterQWindow::numberedMessages_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QStringList>("message");

    QTest::newRow("centre equals upper: 02") << "1000"
                                             << "1000" << nodra::messages::centreAboveUpper;
    QTest::newRow("centre 0: 01") << "0"
                                  << "500" << nodra::messages::wrongFrequencies;
    QTest::newRow("empty fields: 01") << ""
                                      << "" << nodra::messages::wrongFrequencies;
    QTest::newRow("blanks only: 01") << "  "
                                     << "1200" << nodra::messages::wrongFrequencies;
    QTest::newRow("hexadecimal prefix alone: 01") << "$"
                                                  << "1200" << nodra::messages::wrongFrequencies;
    QTest::newRow("fraction: 01") << "999,5"
                                  << "1200" << nodra::messages::wrongFrequencies;
}

void TestFilterQWindow::numberedMessages()
{
    QFETCH(QString, centre);
    QFETCH(QString, upper);
    QFETCH(QStringList, message);
    Nodra nodra;
    nodra.type("Edit1", centre);
    nodra.type("Edit2", upper);
    const auto boxes = nodra.press(nodra.get("Edit1"), Qt::Key_Return);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "nodra ver. 1.0");
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].lines(), message);
    QCOMPARE(nodra.results(), (QStringList{"???", "???"}));
}

void TestFilterQWindow::addNeedsAQ()
{
    Nodra nodra;
    const auto boxes = nodra.press(nodra.get("Edit1"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].lines(), nodra::messages::noQYet);
    QCOMPARE(boxes[0].lines().last(), "Введите нужные данные и нажмите кнопку \"Вычислить\".");
    QVERIFY(nodra.form->resultList().isEmpty());
    QCOMPARE(nodra.form->resultList().counter(), 0);
    QCOMPARE(nodra.click("SpeedButton2").size(), 1);
}

void TestFilterQWindow::addAndClearByButtonAndHotKey()
{
    Nodra nodra;
    nodra.computeExample();
    QVERIFY(nodra.press(nodra.get("Edit2"), Qt::Key_A, Qt::ControlModifier).isEmpty());
    QCOMPARE(nodra.form->resultList().records(), QStringList{record1});
    QCOMPARE(nodra.status(), "Запись №1 добавлена в список");

    QVERIFY(nodra.click("SpeedButton2").isEmpty());
    QVERIFY(nodra.click("SpeedButton2").isEmpty());
    QCOMPARE(nodra.form->resultList().records().size(), 3);
    QVERIFY(nodra.form->resultList().records()[1].startsWith("Фильтр 2\t"));
    QCOMPARE(nodra.status(), "Запись №1 добавлена в список"); // the button writes no status

    QVERIFY(nodra.press(nodra.get("Edit1"), Qt::Key_D, Qt::ControlModifier).isEmpty());
    QCOMPARE(nodra.status(), "Список очищен, удалено 3 записи(ей)");
    QVERIFY(nodra.form->resultList().isEmpty());

    QVERIFY(nodra.click("SpeedButton2").isEmpty());
    QCOMPARE(nodra.form->resultList().records(), QStringList{record1}); // numbered from 1 again
    QVERIFY(nodra.click("SpeedButton3").isEmpty());
    QVERIFY(nodra.form->resultList().isEmpty());
    QCOMPARE(nodra.status(), "Список очищен, удалено 3 записи(ей)");
}

void TestFilterQWindow::saveEmptyListOpensNoDialog()
{
    Nodra nodra;
    FileDialogAnswerer answerer(nodra.dir.filePath("never.txt"));
    for (const auto& boxes : {nodra.click("SpeedButton4"),
                              nodra.press(nodra.get("Edit1"), Qt::Key_S, Qt::ControlModifier)}) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].lines(), nodra::messages::emptyList);
    }
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(!QFile::exists(nodra.dir.filePath("never.txt")));
}

void TestFilterQWindow::saveWritesTheFileAndOpensIt()
{
    Nodra nodra;
    nodra.computeExample();
    nodra.click("SpeedButton2");
    nodra.type("Edit2", QStringLiteral("2000"));
    nodra.press(nodra.get("Edit2"), Qt::Key_Return);
    nodra.click("SpeedButton2");

    const QString path = nodra.dir.filePath("filters.txt");
    Nodra::writeFile(path, "an older, longer file of the same name\r\n\r\n\r\n\r\n");
    {
        FileDialogAnswerer answerer(nodra.dir.filePath("filters")); // the suffix is added
        QVERIFY(nodra.click("SpeedButton4").isEmpty());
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
    QVERIFY(nodra.press(nodra.get("Edit1"), Qt::Key_S, Qt::ControlModifier).isEmpty());
    QCOMPARE(readFile(nodra.dir.filePath("second.txt")), expected);
    QCOMPARE(opened_.paths.size(), 2);
}

void TestFilterQWindow::saveCancelledOrUncheckedOpensNothing()
{
    Nodra nodra;
    nodra.computeExample();
    nodra.click("SpeedButton2");
    {
        FileDialogAnswerer cancel{QString()};
        QVERIFY(nodra.click("SpeedButton4").isEmpty());
        QCOMPARE(cancel.seen().size(), 1);
    }
    QVERIFY(opened_.paths.isEmpty());
    QCOMPARE(QDir(nodra.dir.path()).entryList({"*.txt"}, QDir::Files), QStringList{});

    QTest::mouseClick(nodra.get("CheckBox1"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!nodra.get<QCheckBox>("CheckBox1")->isChecked());
    FileDialogAnswerer answerer(nodra.dir.filePath("quiet.txt"));
    QVERIFY(nodra.click("SpeedButton4").isEmpty());
    QCOMPARE(readFile(nodra.dir.filePath("quiet.txt")), (record1 + "\r\n").toUtf8());
    QVERIFY(opened_.paths.isEmpty());
}

void TestFilterQWindow::failedSaveIsReportedAndKeepsTheList()
{
    Nodra nodra;
    nodra.computeExample();
    nodra.click("SpeedButton2");
    const QString path = nodra.dir.filePath("no-such-folder/filters.txt");
    FileDialogAnswerer answerer(path);
    const auto boxes = nodra.click("SpeedButton4");
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Error");
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    const QString start = "Cannot create file \"" + QDir::toNativeSeparators(path) + "\". ";
    QVERIFY2(boxes[0].text.startsWith(start) && boxes[0].text.size() > start.size(),
             qPrintable(boxes[0].text));
    QVERIFY(opened_.paths.isEmpty());
    QCOMPARE(nodra.form->resultList().records(), QStringList{record1});
}

void TestFilterQWindow::informationBox()
{
    Nodra nodra;
    const auto boxes = nodra.press(nodra.get("Edit2"), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "nodra ver. 1.0");
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    const QStringList lines = boxes[0].lines();
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[0], "Nodra");
    QCOMPARE(lines[1], "версия 1.0");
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
    QTest::newRow("calculate") << "SpeedButton1"
                               << "Рассчитать добротность фильтра";
    QTest::newRow("add") << "SpeedButton2"
                         << "Добавить значение в список";
    QTest::newRow("clear") << "SpeedButton3"
                           << "Очистить список";
    QTest::newRow("save") << "SpeedButton4"
                          << "Сохранить список в файл";
}

void TestFilterQWindow::statusHints()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    Nodra nodra;
    QTest::mouseMove(nodra.get(qPrintable(button)), QPoint(40, 40));
    QTRY_COMPARE(nodra.status(), hint);
    QTest::mouseMove(nodra.get("Image1"), QPoint(150, 50)); // over the picture: no change
    QTest::qWait(20);
    QCOMPARE(nodra.status(), hint);
    QTest::mouseMove(nodra.form.get(), QPoint(120, 30)); // the bare window
    QTRY_COMPARE(nodra.status(), QString());
}

void TestFilterQWindow::hotKeysOnlyInTheFields()
{
    Nodra nodra;
    nodra.computeExample();
    auto* check = nodra.get<QCheckBox>("CheckBox1");
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(QApplication::focusWidget(), check);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_D, Qt::Key_I, Qt::Key_S})
        QVERIFY(nodra.press(check, key, Qt::ControlModifier).isEmpty());
    QVERIFY(nodra.form->resultList().isEmpty());
    QCOMPARE(nodra.status(), "Нажмите Ctrl+I для доп. информации");

    // The picture buttons leave the focus where it was.
    nodra.get("Edit2")->setFocus();
    nodra.click("SpeedButton2");
    QCOMPARE(QApplication::focusWidget(), nodra.get("Edit2"));
}

void TestFilterQWindow::stayOnTopChangeKeepsTheList()
{
    Nodra nodra;
    QVERIFY(nodra.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    nodra.computeExample();
    nodra.click("SpeedButton2");
    QTest::mouseClick(nodra.get("CheckBox2"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!nodra.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(QTest::qWaitForWindowExposed(nodra.form.get()));
    QCOMPARE(nodra.form->resultList().records(), QStringList{record1});
    QVERIFY(nodra.click("SpeedButton2").isEmpty());
    QVERIFY(nodra.form->resultList().records()[1].startsWith("Фильтр 2\t"));

    QVERIFY(nodra.form->close());
    const veltrane::IniFile ini = veltrane::IniFile::load(nodra.settingsPath());
    QCOMPARE(ini.value("config", "StayOnTop"), "0");
}

void TestFilterQWindow::firstStartWithoutSettings()
{
    Nodra nodra{QByteArray()};
    QCOMPARE(nodra.startupBoxes.size(), 1);
    QCOMPARE(nodra.startupBoxes[0].title, "nodra ver. 1.0");
    QCOMPARE(nodra.startupBoxes[0].lines(), nodra::messages::noSettingsFile);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(nodra.form->pos(), nodra::FilterQSettings::defaultPosition(screen));
    QVERIFY(nodra.get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(nodra.get<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(nodra.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    nodra.form->move(123, 45);
    QVERIFY(nodra.form->close());
    const veltrane::IniFile ini = veltrane::IniFile::load(nodra.settingsPath());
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
    QVERIFY(!nodra.get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(!nodra.get<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(!nodra.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(nodra.form->pos(), QPoint(32, 40));
}

void TestFilterQWindow::offScreenPositionIsBroughtBack()
{
    Nodra nodra{"[form]\nPositionX=2000000000\nPositionY=-2000000000\n"};
    QVERIFY(nodra.startupBoxes.isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(nodra.form->frameGeometry().topLeft()));
}

void TestFilterQWindow::unwritableSettingsAreReportedOnceAndTheWindowCloses()
{
    Nodra nodra;
    // A folder in the way: the settings cannot be written there.
    QVERIFY(QFile::remove(nodra.settingsPath()));
    QVERIFY(QDir().mkdir(nodra.settingsPath()));
    MessageBoxCatcher catcher;
    QVERIFY(nodra.form->close());
    QCOMPARE(catcher.count(), 1);
    QCOMPARE(catcher.boxes()[0].title, "Error");
    QVERIFY(catcher.boxes()[0].text.contains("config.ini"));
    QVERIFY(!nodra.form->isVisible());
}

QTEST_MAIN(TestFilterQWindow)
#include "tst_filter_q_window.moc"
