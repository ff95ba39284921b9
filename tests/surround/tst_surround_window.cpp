#include "unit1.h"

#include "common/link_label.h"
#include "common/message_boxes.h"

#include "support/message_box_catcher.h"
#include "support/typing.h"
#include "support/window_checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace veltrane::testing;

namespace {

class Ambisk {
public:
    Ambisk() { showActive(&form); }

    template <typename T = QWidget> T* get(const char* name) const
    {
        return control<T>(&form, name);
    }
    QStringList results() const
    {
        return {get<QLabel>("Label19")->text(), get<QLabel>("Label10")->text(),
                get<QLabel>("Label15")->text()};
    }
    void type(const char* edit, const QString& text) { retype(get(edit), text); }
    QList<CaughtBox> click(const char* name)
    {
        MessageBoxCatcher catcher;
        QTest::mouseClick(get(name), Qt::LeftButton);
        return catcher.boxes();
    }

    ambisk::TForm1 form;
};

} // namespace

class TestSurroundWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void startState();
    void tabOrder();

    void calculates_data();
    void calculates();
    void failureWritesOnlyWhatCameBefore_data();
    void failureWritesOnlyWhatCameBefore();
    void trackBarChangesOnlyTheAngleLabel();
    void switchingTheView();
    void helpLinks_data();
    void helpLinks();
    void pointSeparatorSystem();
};

void TestSurroundWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestSurroundWindow::controlsAtTheirPlaces_data()
{
    addControlColumns();
    addControl("Image1", "Form1", {0, 0, 260, 385}, "");
    addControl("Label1", "Form1", {127, 64, 113, 41}, "Ширина зоны покрытия");
    addControl("Label5", "Form1", {207, 83, 19, 16}, "[?]");
    addControl("Label2", "Form1", {18, 218, 154, 42}, "Расстояние до зоны равномерности");
    addControl("Label17", "Form1", {143, 238, 19, 16}, "[?]");
    addControl("Panel1", "Form1", {0, 0, 260, 385}, "");
    addControl("Image2", "Panel1", {0, 0, 260, 385}, "");
    addControl("Label13", "Panel1", {23, 128, 181, 41}, "Расстояние до зоны равномерности");
    addControl("Label16", "Panel1", {182, 147, 19, 16}, "[?]");
    addControl("Label12", "Panel1", {2, 233, 199, 24}, "Ширина зоны покрытия");
    addControl("Label8", "Panel1", {178, 236, 19, 16}, "[?]");
    addControl("GroupBox1", "Form1", {268, 8, 261, 65}, " Шаг 1 ");
    addControl("Label3", "GroupBox1", {16, 16, 208, 32},
               "Определите расстояние до зоны равномерности");
    addControl("Edit1", "GroupBox1", {184, 32, 41, 24}, "2,1");
    addControl("GroupBox2", "Form1", {268, 80, 261, 97}, " Шаг 2 ");
    addControl("Label4", "GroupBox2", {16, 16, 216, 32},
               "Определите угол раскрытия колонки в градусах    = ");
    addControl("Label6", "GroupBox2", {192, 32, 17, 16}, "90");
    addControl("TrackBar1", "GroupBox2", {16, 56, 225, 33}, "");
    addControl("GroupBox3", "Form1", {268, 184, 261, 65}, " Шаг 3 ");
    addControl("Label7", "GroupBox3", {16, 16, 196, 32}, "Определите ширину зоны покрытия");
    addControl("Edit2", "GroupBox3", {96, 32, 49, 24}, "8,2");
    addControl("GroupBox4", "Form1", {268, 256, 261, 73}, " Результат ");
    addControl("Label9", "GroupBox4", {16, 16, 98, 16}, "Потребуется");
    addControl("Label10", "GroupBox4", {117, 16, 17, 16}, "??");
    addControl("Label11", "GroupBox4", {138, 16, 111, 16}, "колонки(ок) на");
    addControl("Label18", "GroupBox4", {16, 32, 87, 16}, "расстоянии");
    addControl("Label19", "GroupBox4", {108, 32, 25, 16}, "???");
    addControl("Label20", "GroupBox4", {144, 32, 107, 16}, "друг от друга.");
    addControl("Label14", "GroupBox4", {16, 48, 206, 16}, "Макс. расстояние покрытия");
    addControl("Label15", "GroupBox4", {224, 48, 25, 16}, "???");
    addControl("SpeedButton1", "Form1", {268, 336, 125, 49}, "Сменить вид");
    addControl("SpeedButton2", "Form1", {396, 336, 133, 49}, "Рассчитать");
}

void TestSurroundWindow::controlsAtTheirPlaces()
{
    Ambisk ambisk;
    verifyControlRow(&ambisk.form);
}

void TestSurroundWindow::startState()
{
    Ambisk ambisk;
    QCOMPARE(ambisk.form.windowTitle(), "Расчёт количества каналов окружения");
    QCOMPARE(ambisk.form.size(), QSize(538, 385));
    QVERIFY(!ambisk.form.windowIcon().isNull());
    QVERIFY(ambisk.get("Panel1")->isHidden());
    QVERIFY(ambisk.get("Image1")->isVisible());

    const auto* track = ambisk.get<QSlider>("TrackBar1");
    QCOMPARE(std::pair(track->minimum(), track->maximum()), std::pair(0, 9));
    QCOMPARE(track->value(), 5);

    QCOMPARE(ambisk.get<QLabel>("Image1")->pixmap().size(), QSize(260, 385));
    QCOMPARE(ambisk.get<QLabel>("Image2")->pixmap().size(), QSize(260, 385));
    for (const char* button : {"SpeedButton1", "SpeedButton2"}) {
        const auto* tool = ambisk.get<QToolButton>(button);
        QCOMPARE(tool->iconSize(), QSize(24, 24));
        QVERIFY(!tool->icon().pixmap(24, 24).isNull());
        QCOMPARE(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(tool->focusPolicy(), Qt::NoFocus);
    }
    for (const char* result : {"Label10", "Label19", "Label15"})
        QCOMPARE(ambisk.get<QLabel>(result)->palette().color(QPalette::WindowText),
                 QColor(Qt::red));
    for (const char* help : {"Label5", "Label17", "Label8", "Label16"}) {
        const auto* link = ambisk.get<veltrane::LinkLabel>(help);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(link->font().bold());
        QVERIFY(!link->underlined());
    }
    QVERIFY(ambisk.get<QLabel>("Label1")->wordWrap());
    QVERIFY(ambisk.get<QLabel>("Label2")->autoFillBackground()); // opaque over the picture
    QCOMPARE(ambisk.get<QLabel>("Label13")->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

void TestSurroundWindow::tabOrder()
{
    Ambisk ambisk;
    ambisk.get("Edit1")->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, (QStringList{"Edit1", "TrackBar1", "Edit2", "Edit1"}));
}

void TestSurroundWindow::calculates_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("start inputs") << "2,1" << 5 << "8,2" << QStringList{"2,94", "3", "4,20"};
    QTest::newRow("2,5 m at position 4")
        << "2,5" << 4 << "7,82" << QStringList{"3,13", "2", "5,00"};
    QTest::newRow("exact half to the even count")
        << "2,1" << 5 << "7,35" << QStringList{"2,94", "2", "4,20"};
    QTest::newRow("negative distance")
        << "-2,1" << 5 << "8,2" << QStringList{"-2,94", "-3", "-4,20"};
}

void TestSurroundWindow::calculates()
{
    QFETCH(QString, distance);
    QFETCH(int, step);
    QFETCH(QString, width);
    QFETCH(QStringList, results);
    Ambisk ambisk;
    ambisk.type("Edit1", distance);
    ambisk.get<QSlider>("TrackBar1")->setValue(step);
    ambisk.type("Edit2", width);
    QVERIFY(ambisk.click("SpeedButton2").isEmpty());
    QCOMPARE(ambisk.results(), results);
    for (const char* result : {"Label19", "Label10", "Label15"}) {
        const auto* label = ambisk.get<QLabel>(result);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }
}

void TestSurroundWindow::failureWritesOnlyWhatCameBefore_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("results");

    const QString nbsp = QStringLiteral("\u00A0");
    QTest::newRow("distance not a number") << "2.1"
                                           << "8,2" << QStringList{"???", "??", "???"};
    QTest::newRow("distance of thousands of digits")
        << QString(6000, u'9') << "8,2" << QStringList{"???", "??", "???"};
    QTest::newRow("width not a number") << "2,1"
                                        << "x" << QStringList{"2,94", "??", "???"};
    QTest::newRow("spacing of 1000 or more")
        << "1000"
        << "8,2" << QStringList{"1" + nbsp + "400,00", "??", "???"};
    QTest::newRow("spacing shown as 0,00") << "0,001"
                                           << "8,2" << QStringList{"0,00", "??", "???"};
    QTest::newRow("lone separator") << ","
                                    << "8,2" << QStringList{"0,00", "??", "???"};
    QTest::newRow("count beyond 64 bits") << "2,1"
                                          << "1E30" << QStringList{"2,94", "??", "???"};
}

void TestSurroundWindow::failureWritesOnlyWhatCameBefore()
{
    QFETCH(QString, distance);
    QFETCH(QString, width);
    QFETCH(QStringList, results);
    Ambisk ambisk;
    ambisk.type("Edit1", distance);
    ambisk.type("Edit2", width);
    const auto boxes = ambisk.click("SpeedButton2");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Error");
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].lines(), veltrane::inputErrorText);
    QCOMPARE(ambisk.results(), results);
}

void TestSurroundWindow::trackBarChangesOnlyTheAngleLabel()
{
    Ambisk ambisk;
    QVERIFY(ambisk.click("SpeedButton2").isEmpty());
    const QStringList before = ambisk.results();
    auto* track = ambisk.get<QSlider>("TrackBar1");
    track->setFocus();
    QTest::keyClick(track, Qt::Key_Home);
    QCOMPARE(ambisk.get<QLabel>("Label6")->text(), "45");
    QTest::keyClick(track, Qt::Key_End);
    QCOMPARE(ambisk.get<QLabel>("Label6")->text(), "180");
    QTest::keyClick(track, Qt::Key_Left);
    QCOMPARE(ambisk.get<QLabel>("Label6")->text(), "150");
    QCOMPARE(ambisk.results(), before);

    QVERIFY(ambisk.click("SpeedButton2").isEmpty()); // 150 degrees: factor 1.9
    QCOMPARE(ambisk.results(), (QStringList{"3,99", "2", "4,20"}));
}

void TestSurroundWindow::switchingTheView()
{
    Ambisk ambisk;
    QVERIFY(ambisk.click("SpeedButton2").isEmpty());
    const QStringList results = ambisk.results();
    QVERIFY(ambisk.click("SpeedButton1").isEmpty());
    QVERIFY(ambisk.get("Panel1")->isVisible());
    QVERIFY(ambisk.get("Label13")->isVisible());
    QCOMPARE(ambisk.results(), results);
    QCOMPARE(ambisk.get<QLineEdit>("Edit1")->text(), "2,1");
    QVERIFY(ambisk.click("SpeedButton1").isEmpty());
    QVERIFY(ambisk.get("Panel1")->isHidden());
    QVERIFY(ambisk.get("Label1")->isVisible());
}

void TestSurroundWindow::helpLinks_data()
{
    QTest::addColumn<bool>("ceilingView");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("text");

    const QStringList coverage = {
        "В зону покрытия входят все ряды кресел. Укажите расстояние",
        "от первого до последнего ряда включительно с небольшим запасом."};
    QTest::newRow("wall, coverage width") << false << "Label5" << coverage;
    QTest::newRow("wall, distance")
        << false << "Label17"
        << QStringList{"Хорошей отправной точкой может стать середина ряда.",
                       "В любом случае, здесь всё зависит от количества мест."};
    QTest::newRow("ceiling, coverage width") << true << "Label8" << coverage;
    QTest::newRow("ceiling, distance")
        << true << "Label16"
        << QStringList{
               "Для потолочных колонок обычно указывается расстояние до уха человека.",
               "Ухо сидящего в кресле человека находится на расстоянии 1,2 м от пола. Для стоящего "
               "человека",
               "расстояние равно 1,7 м. Расстояние от потолочной колонки до пола также известно."};
}

void TestSurroundWindow::helpLinks()
{
    QFETCH(bool, ceilingView);
    QFETCH(QString, link);
    QFETCH(QStringList, text);
    Ambisk ambisk;
    if (ceilingView)
        ambisk.click("SpeedButton1");
    const auto boxes = ambisk.click(qPrintable(link));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Information");
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QCOMPARE(boxes[0].lines(), text);
}

void TestSurroundWindow::pointSeparatorSystem()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Ambisk ambisk;
    QCOMPARE(ambisk.get<QLineEdit>("Edit1")->text(), "2.1");
    QCOMPARE(ambisk.get<QLineEdit>("Edit2")->text(), "8.2");
    QVERIFY(ambisk.click("SpeedButton2").isEmpty());
    QCOMPARE(ambisk.results(), (QStringList{"2.94", "3", "4.20"}));
}

QTEST_MAIN(TestSurroundWindow)
#include "tst_surround_window.moc"
