#include "surround_window.h"

#include "common/link_label.h"
#include "common/message_boxes.h"

#include "support/c_numeric_locale.h"
#include "support/expected_texts.h"
#include "support/language.h"
#include "support/layout_check.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace veltrane::testing {

namespace {

class Ambisk : public OpenWindow<surround::SurroundWindow> {
public:
    Ambisk() { open(); }

    QStringList results() const
    {
        return {text("spacingResultLabel"), text("countResultLabel"),
                text("maximumDistanceResultLabel")};
    }
};

} // namespace

class TestSurroundWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void layoutHolds_data();
    void layoutHolds();
    void startState();

    void calculates_data();
    void calculates();
    void failureWritesOnlyWhatCameBefore_data();
    void failureWritesOnlyWhatCameBefore();
    void trackBarChangesOnlyTheAngleLabel();
    void switchingTheView();
    void helpLinks_data();
    void helpLinks();
    void regionalSeparators_data();
    void regionalSeparators();
};

void TestSurroundWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestSurroundWindow::layoutHolds_data()
{
    addLanguageRows();
}

void TestSurroundWindow::layoutHolds()
{
    QFETCH(Language, language);
    const LanguageScope scope(language);
    Ambisk ambisk;
    // The angle stands after the "=" that ends its caption; the ceiling view covers the wall view.
    const LayoutExceptions exceptions{
        {{"angleValueLabel", "angleLabel"}, {"ceilingPanel", "*"}}, {}, 0};
    VERIFY_LAYOUT(ambisk.window.get(), exceptions);
    ambisk.get<QSlider>("angleSlider")->setValue(9); // the widest angle, "180"
    QVERIFY(ambisk.click("calculateButton").isEmpty());
    VERIFY_LAYOUT(ambisk.window.get(), exceptions);
    QVERIFY(ambisk.click("switchViewButton").isEmpty());
    VERIFY_LAYOUT(ambisk.window.get(), exceptions);
}

void TestSurroundWindow::startState()
{
    Ambisk ambisk;
    QCOMPARE(ambisk.window->windowTitle(), "Расчёт количества каналов окружения");
    QCOMPARE(ambisk.window->size(), QSize(538, 385));
    QVERIFY(!ambisk.window->windowIcon().isNull());
    QVERIFY(ambisk.get("ceilingPanel")->isHidden());
    QVERIFY(ambisk.get("wallPicture")->isVisible());

    const auto* track = ambisk.get<QSlider>("angleSlider");
    QCOMPARE(std::pair(track->minimum(), track->maximum()), std::pair(0, 9));
    QCOMPARE(track->value(), 5);

    QCOMPARE(ambisk.get<QLabel>("wallPicture")->pixmap().size(), QSize(260, 385));
    QCOMPARE(ambisk.get<QLabel>("ceilingPicture")->pixmap().size(), QSize(260, 385));
    for (const char* button : {"switchViewButton", "calculateButton"}) {
        const auto* tool = ambisk.get<QToolButton>(button);
        QCOMPARE(tool->iconSize(), QSize(24, 24));
        QVERIFY(!tool->icon().pixmap(24, 24).isNull());
        QCOMPARE(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(tool->focusPolicy(),
                 Qt::TabFocus); // Tab reaches it, a click does not move the focus
    }
    for (const char* result :
         {"countResultLabel", "spacingResultLabel", "maximumDistanceResultLabel"})
        QCOMPARE(ambisk.get<QLabel>(result)->palette().color(QPalette::WindowText),
                 QColor(0xc80000)); // the red that reads on white
    for (const char* help : {"wallWidthHelpLink", "wallDistanceHelpLink", "ceilingWidthHelpLink",
                             "ceilingDistanceHelpLink"}) {
        const auto* link = ambisk.get<LinkLabel>(help);
        QCOMPARE(link->palette().color(link->foregroundRole()), QColor(Qt::blue));
        QVERIFY(link->font().bold());
        QVERIFY(!link->underlined());
    }
    QVERIFY(ambisk.get<QLabel>("wallWidthLabel")->wordWrap());
    QVERIFY(
        ambisk.get<QLabel>("wallDistanceLabel")->autoFillBackground()); // opaque over the picture
    QCOMPARE(ambisk.get<QLabel>("ceilingDistanceLabel")->alignment(),
             Qt::AlignHCenter | Qt::AlignVCenter);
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
    ambisk.type("distanceEdit", distance);
    ambisk.get<QSlider>("angleSlider")->setValue(step);
    ambisk.type("widthEdit", width);
    QVERIFY(ambisk.click("calculateButton").isEmpty());
    QCOMPARE(ambisk.results(), results);
    for (const char* result :
         {"spacingResultLabel", "countResultLabel", "maximumDistanceResultLabel"}) {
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
    ambisk.type("distanceEdit", distance);
    ambisk.type("widthEdit", width);
    const auto boxes = ambisk.click("calculateButton");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Error");
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].lines(), inputErrorLines);
    QCOMPARE(ambisk.results(), results);
}

void TestSurroundWindow::trackBarChangesOnlyTheAngleLabel()
{
    Ambisk ambisk;
    QVERIFY(ambisk.click("calculateButton").isEmpty());
    const QStringList before = ambisk.results();
    auto* track = ambisk.get<QSlider>("angleSlider");
    track->setFocus();
    QTest::keyClick(track, Qt::Key_Home);
    QCOMPARE(ambisk.get<QLabel>("angleValueLabel")->text(), "45");
    QTest::keyClick(track, Qt::Key_End);
    QCOMPARE(ambisk.get<QLabel>("angleValueLabel")->text(), "180");
    QTest::keyClick(track, Qt::Key_Left);
    QCOMPARE(ambisk.get<QLabel>("angleValueLabel")->text(), "150");
    QCOMPARE(ambisk.results(), before);

    QVERIFY(ambisk.click("calculateButton").isEmpty()); // 150 degrees: factor 1.9
    QCOMPARE(ambisk.results(), (QStringList{"3,99", "2", "4,20"}));
}

void TestSurroundWindow::switchingTheView()
{
    Ambisk ambisk;
    QVERIFY(ambisk.click("calculateButton").isEmpty());
    const QStringList results = ambisk.results();
    QVERIFY(ambisk.click("switchViewButton").isEmpty());
    QVERIFY(ambisk.get("ceilingPanel")->isVisible());
    QVERIFY(ambisk.get("ceilingDistanceLabel")->isVisible());
    QCOMPARE(ambisk.results(), results);
    QCOMPARE(ambisk.get<QLineEdit>("distanceEdit")->text(), "2,1");
    QVERIFY(ambisk.click("switchViewButton").isEmpty());
    QVERIFY(ambisk.get("ceilingPanel")->isHidden());
    QVERIFY(ambisk.get("wallWidthLabel")->isVisible());
}

void TestSurroundWindow::helpLinks_data()
{
    QTest::addColumn<bool>("ceilingView");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("text");

    const QStringList coverage = {
        "В зону покрытия входят все ряды кресел. Укажите расстояние",
        "от первого до последнего ряда включительно с небольшим запасом."};
    QTest::newRow("wall, coverage width") << false << "wallWidthHelpLink" << coverage;
    QTest::newRow("wall, distance")
        << false << "wallDistanceHelpLink"
        << QStringList{"Хорошей отправной точкой может стать середина ряда.",
                       "В любом случае, здесь всё зависит от количества мест."};
    QTest::newRow("ceiling, coverage width") << true << "ceilingWidthHelpLink" << coverage;
    QTest::newRow("ceiling, distance")
        << true << "ceilingDistanceHelpLink"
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
        ambisk.click("switchViewButton");
    const auto boxes = ambisk.click(qPrintable(link));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, "Information");
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
    QCOMPARE(boxes[0].lines(), text);
}

void TestSurroundWindow::regionalSeparators_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("cNumericLocale");
    QTest::addColumn<QString>("decimal");

    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray()
                           << ".";
    // U+066B, two bytes in UTF-8, in the C library's numbers as well as Qt's.
    QTest::newRow("Pashto, C library too")
        << QLocale(QLocale::Pashto, QLocale::Afghanistan) << QByteArray("ps_AF.UTF-8") << "\u066B";
}

void TestSurroundWindow::regionalSeparators()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, cNumericLocale);
    QFETCH(QString, decimal);
    std::optional<CNumericLocaleScope> cNumbers;
    if (!cNumericLocale.isEmpty()) {
        cNumbers.emplace(cNumericLocale.constData());
        if (!cNumbers->isSet())
            QSKIP(cNumericLocaleMissing);
    }
    QLocale::setDefault(locale);
    Ambisk ambisk;
    QCOMPARE(ambisk.get<QLineEdit>("distanceEdit")->text(), "2" + decimal + "1");
    QCOMPARE(ambisk.get<QLineEdit>("widthEdit")->text(), "8" + decimal + "2");
    QVERIFY(ambisk.click("calculateButton").isEmpty());
    QCOMPARE(ambisk.results(), (QStringList{"2" + decimal + "94", "3", "4" + decimal + "20"}));
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestSurroundWindow)
#include "tst_surround_window.moc"
