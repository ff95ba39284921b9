/*
 * Drives the dispersion window as a user would: it types into the two fields, presses the button
 * and reads the result label and the message boxes caught meanwhile. Each test opens a window of
 * its own, so nothing typed in one reaches the next. The default locale is shared by the whole
 * process; it is set to Russian before each test and has to be in place before a window is opened,
 * because the starting texts follow it.
 */
#include "dispersion_window.h"

#include "support/language.h"
#include "support/layout_check.h"
#include "support/window_driver.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace veltrane::testing {

namespace {

// Opens the window as soon as it is constructed, so a test sets the locale and the language before
// it declares one.
class Fanlo : public OpenWindow<dispersion::DispersionWindow> {
public:
    Fanlo() { open(); }

    QString result() const { return text("angleResultLabel"); }
    // Returns the boxes that appeared during the click; an empty list means that the calculation
    // raised no message.
    QList<CaughtBox> calculate() { return click("calculateButton"); }
};

} // namespace

class TestDispersionWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void layoutHolds_data();
    void layoutHolds();
    void startState();
    void calculatesAtOnce();
    void failureKeepsTheResult_data();
    void failureKeepsTheResult();
    void pointSeparatorSystem();
};

void TestDispersionWindow::init()
{
    // Runs before each data row too, and so also undoes the English locale that
    // pointSeparatorSystem leaves behind.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestDispersionWindow::layoutHolds_data()
{
    addLanguageRows();
}

void TestDispersionWindow::layoutHolds()
{
    QFETCH(Language, language);
    // Declared before the window and therefore destroyed after it: the chosen language covers the
    // window's whole life.
    const LanguageScope scope(language);
    Fanlo fanlo;
    VERIFY_LAYOUT(fanlo.window.get());
    fanlo.type("widthEdit", "-4,3");
    QVERIFY(fanlo.calculate().isEmpty()); // the widest result, "-80"
    VERIFY_LAYOUT(fanlo.window.get());
}

void TestDispersionWindow::startState()
{
    Fanlo fanlo;
    QCOMPARE(fanlo.window->windowTitle(), "Рекомендуемый угол раскрытия АС");
    QCOMPARE(fanlo.window->size(), QSize(412, 322));
    QVERIFY(!fanlo.window->windowIcon().isNull());
    QCOMPARE(fanlo.get<QLabel>("roomPicture")->pixmap().size(), QSize(412, 322));
    for (const char* name : {"lengthPanel", "widthPanel", "resultPanel"}) {
        const auto* panel = fanlo.get<QFrame>(name);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(panel->lineWidth(), 2);
        // Without autoFillBackground a plain child widget does not paint its palette's background,
        // and the white checked next would not show.
        QVERIFY(panel->autoFillBackground());
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(Qt::white));
    }
    QCOMPARE(fanlo.get<QLabel>("angleResultLabel")->palette().color(QPalette::WindowText),
             QColor(0xc80000)); // the red that reads on white
    QCOMPARE(fanlo.get<QPushButton>("calculateButton")->focusPolicy(),
             Qt::TabFocus); // Tab reaches it, a click does not move the focus
}

void TestDispersionWindow::calculatesAtOnce()
{
    Fanlo fanlo;
    QVERIFY(fanlo.calculate().isEmpty());
    QCOMPARE(fanlo.result(), "80");
    // The second calculation must replace the first result: a width of 6,7 equals the length and
    // gives 180. The negative width after it gives -80 without a box.
    fanlo.type("widthEdit", "6,7");
    QVERIFY(fanlo.calculate().isEmpty());
    QCOMPARE(fanlo.result(), "180");
    fanlo.type("widthEdit", "-4,3");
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
    // The starting inputs give 80 first. That leaves a known result in the label, so the last
    // check can tell a kept result from one that was cleared or overwritten.
    QVERIFY(fanlo.calculate().isEmpty());
    fanlo.type("lengthEdit", length);
    fanlo.type("widthEdit", width);
    const auto boxes = fanlo.calculate();
    // A failed QCOMPARE returns from the test, so boxes[0] is not reached when no box appeared.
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
    // Replaces the default set by init() before the window exists; the starting values then appear
    // with a point and must also be read back with one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Fanlo fanlo;
    QCOMPARE(fanlo.get<QLineEdit>("lengthEdit")->text(), "6.7");
    QCOMPARE(fanlo.get<QLineEdit>("widthEdit")->text(), "4.3");
    QVERIFY(fanlo.calculate().isEmpty());
    QCOMPARE(fanlo.result(), "80");
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestDispersionWindow)
#include "tst_dispersion_window.moc"
