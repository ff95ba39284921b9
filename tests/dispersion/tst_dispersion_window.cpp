#include "unit1.h"

#include "support/message_box_catcher.h"
#include "support/typing.h"
#include "support/window_checks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace veltrane::testing;

namespace {

class Fanlo {
public:
    Fanlo() { showActive(&form); }

    template <typename T = QWidget> T* get(const char* name) const
    {
        return control<T>(&form, name);
    }
    QString result() const { return get<QLabel>("Label5")->text(); }
    void type(const char* edit, const QString& text) { retype(get(edit), text); }
    QList<CaughtBox> calculate()
    {
        MessageBoxCatcher catcher;
        QTest::mouseClick(get("SpeedButton1"), Qt::LeftButton);
        return catcher.boxes();
    }

    fanlo::TForm1 form;
};

} // namespace

class TestDispersionWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void startState();
    void tabOrder();
    void calculatesAtOnce();
    void failureKeepsTheResult_data();
    void failureKeepsTheResult();
    void pointSeparatorSystem();
};

void TestDispersionWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestDispersionWindow::controlsAtTheirPlaces_data()
{
    addControlColumns();
    addControl("Image1", "Form1", {0, 0, 412, 322}, "");
    addControl("Panel1", "Form1", {64, 224, 169, 49}, "");
    addControl("Label1", "Panel1", {3, 2, 162, 16}, "Длина зоны покрытия");
    addControl("Edit1", "Panel1", {64, 19, 49, 24}, "6,7");
    addControl("Panel2", "Form1", {152, 21, 185, 49}, "");
    addControl("Label2", "Panel2", {6, 3, 173, 16}, "Ширина зоны покрытия");
    addControl("Edit2", "Panel2", {72, 19, 49, 24}, "4,3");
    addControl("Panel3", "Form1", {248, 112, 153, 97}, "");
    addControl("Label3", "Panel3", {16, 8, 121, 16}, "Рекомендуемый");
    addControl("Label4", "Panel3", {16, 22, 121, 16}, "угол раскрытия:");
    addControl("Label5", "Panel3", {21, 44, 25, 16}, "???");
    addControl("Label6", "Panel3", {53, 44, 80, 16}, "градус(ов)");
    addControl("SpeedButton1", "Panel3", {8, 64, 137, 25}, ">> Рассчитать <<");
}

void TestDispersionWindow::controlsAtTheirPlaces()
{
    Fanlo fanlo;
    const QWidget* placed = verifyControlRow(&fanlo.form);
    QVERIFY(placed && placed->isVisible());
}

void TestDispersionWindow::startState()
{
    Fanlo fanlo;
    QCOMPARE(fanlo.form.windowTitle(), "Рекомендуемый угол раскрытия АС");
    QCOMPARE(fanlo.form.size(), QSize(412, 322));
    QVERIFY(!fanlo.form.windowIcon().isNull());
    QCOMPARE(fanlo.get<QLabel>("Image1")->pixmap().size(), QSize(412, 322));
    for (const char* name : {"Panel1", "Panel2", "Panel3"}) {
        const auto* panel = fanlo.get<QFrame>(name);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 2);
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    }
    QCOMPARE(fanlo.get<QLabel>("Label5")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(fanlo.get<QPushButton>("SpeedButton1")->focusPolicy(), Qt::NoFocus);
}

void TestDispersionWindow::tabOrder()
{
    Fanlo fanlo;
    fanlo.get("Edit1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Edit2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Edit1");
}

void TestDispersionWindow::calculatesAtOnce()
{
    Fanlo fanlo;
    QVERIFY(fanlo.calculate().isEmpty());
    QCOMPARE(fanlo.result(), "80");
    fanlo.type("Edit2", "6,7");
    QVERIFY(fanlo.calculate().isEmpty());
    QCOMPARE(fanlo.result(), "180");
    fanlo.type("Edit2", "-4,3");
    QVERIFY(fanlo.calculate().isEmpty());
    QCOMPARE(fanlo.result(), "-80");
}

void TestDispersionWindow::failureKeepsTheResult_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::newRow("width greater than length") << "4,3"
                                               << "6,7";
    QTest::newRow("zero width") << "6,7"
                                << "0";
    QTest::newRow("zero length") << "0"
                                 << "4,3";
    QTest::newRow("point separator") << "6.7"
                                     << "4,3";
    QTest::newRow("huge length") << "1E4000"
                                 << "4,3";
    QTest::newRow("lone separator") << "6,7"
                                    << ",";
}

void TestDispersionWindow::failureKeepsTheResult()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    Fanlo fanlo;
    QVERIFY(fanlo.calculate().isEmpty());
    fanlo.type("Edit1", length);
    fanlo.type("Edit2", width);
    const auto boxes = fanlo.calculate();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Error");
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].lines(),
             (QStringList{"Неправильно указаны исходные данные!",
                          "Дробные значения указываются в зависимости от региональных настроек",
                          "в системе, а длина не может быть меньше ширины!"}));
    QCOMPARE(fanlo.result(), "80");
}

void TestDispersionWindow::pointSeparatorSystem()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Fanlo fanlo;
    QCOMPARE(fanlo.get<QLineEdit>("Edit1")->text(), "6.7");
    QCOMPARE(fanlo.get<QLineEdit>("Edit2")->text(), "4.3");
    QVERIFY(fanlo.calculate().isEmpty());
    QCOMPARE(fanlo.result(), "80");
}

QTEST_MAIN(TestDispersionWindow)
#include "tst_dispersion_window.moc"
