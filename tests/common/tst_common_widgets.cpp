#include "common/application.h"
#include "common/jpeg_image.h"
#include "common/link_label.h"
#include "common/message_boxes.h"
#include "common/more_panel.h"
#include "common/pictures.h"
#include "common/spin_field.h"
#include "common/window_basics.h"

#include "support/layout_check.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <functional>

Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(std::function<void(veltrane::SpinField*)>)

namespace veltrane::testing {

namespace {

// A window with a spin field (75 to 120, at 91) and a line edit to take the focus from it.
struct SpinFixture {
    QWidget window;
    SpinField* spin = new SpinField(&window);
    QLineEdit* other = new QLineEdit(&window);

    SpinFixture()
    {
        spin->setMinimum(75);
        spin->setMaximum(120);
        spin->setValue(91);
        spin->setGeometry(0, 0, 60, 26);
        other->setGeometry(0, 40, 60, 24);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the test window did not become active");
        spin->setFocus();
    }
    QString text() const { return spin->text(); }
    void setText(const QString& text) { spin->setText(text); }
};

} // namespace

class TestCommonWidgets final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void spinFieldTyping_data();
    void spinFieldTyping();
    void spinFieldEditingKeys_data();
    void spinFieldEditingKeys();
    void spinFieldClampsWhenTheFocusLeaves_data();
    void spinFieldClampsWhenTheFocusLeaves();
    void spinFieldReadsWithoutClamping_data();
    void spinFieldReadsWithoutClamping();
    void spinFieldArrowsStayInRange_data();
    void spinFieldArrowsStayInRange();
    void spinFieldTellsOfTheUsersEdits_data();
    void spinFieldTellsOfTheUsersEdits();

    void linkLabelLooksAndClicks();

    void windowBasics();
    void morePanel();
    void morePanelKeepsABarAtTheBottom();
    void morePanelStaysOnScreen();

    void messageBoxes_data();
    void messageBoxes();

    void jpegDecodes_data();
    void jpegDecodes();
    void jpegRejectsDamagedInput_data();
    void jpegRejectsDamagedInput();

    void programDirectoryIsTheExecutablesFolder();
};

void TestCommonWidgets::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestCommonWidgets::spinFieldTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<bool>("strict");

    QTest::newRow("digits") << "5"
                            << "915" << 0 << false;
    QTest::newRow("signs") << "+-"
                           << "91+-" << 0 << false;
    QTest::newRow("regional separator") << ",5"
                                        << "91,5" << 0 << false;
    QTest::newRow("a letter beeps and changes nothing") << "a"
                                                        << "91" << 1 << false;
    QTest::newRow("Cyrillic letter") << "ж"
                                     << "91" << 1 << false;
    QTest::newRow("point is not the separator here") << "."
                                                     << "91" << 1 << false;
    QTest::newRow("blank") << " "
                           << "91" << 1 << false;
    QTest::newRow("letters between digits") << "1x2"
                                            << "9112" << 1 << false;
    // A strict field keeps every character, for its calculation to refuse the text.
    QTest::newRow("strict: letters between digits") << "1x2"
                                                    << "911x2" << 0 << true;
    QTest::newRow("strict: a point") << ".5"
                                     << "91.5" << 0 << true;
    QTest::newRow("strict: Cyrillic") << "ж"
                                      << "91ж" << 0 << true;
}

void TestCommonWidgets::spinFieldTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, rejected);
    QFETCH(bool, strict);
    SpinFixture f;
    f.spin->setStrict(strict);
    QSignalSpy beeps(f.spin, &SpinField::inputRejected);
    QTest::keyClick(f.spin, Qt::Key_End);
    typeText(f.spin, typed);
    QCOMPARE(f.text(), text);
    QCOMPARE(beeps.count(), rejected);
}

void TestCommonWidgets::spinFieldEditingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("cursor"); // where the cursor stands in "91" first
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rejected");

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 2 << "9" << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "1" << 0;
    QTest::newRow("Enter beeps and changes nothing") << int(Qt::Key_Return) << 2 << "91" << 1;
    QTest::newRow("keypad Enter too") << int(Qt::Key_Enter) << 2 << "91" << 1;
}

void TestCommonWidgets::spinFieldEditingKeys()
{
    QFETCH(int, key);
    QFETCH(int, cursor);
    QFETCH(QString, text);
    QFETCH(int, rejected);
    SpinFixture f;
    QSignalSpy beeps(f.spin, &SpinField::inputRejected);
    f.spin->findChild<QLineEdit*>()->setCursorPosition(cursor);
    QTest::keyClick(f.spin, Qt::Key(key));
    QCOMPARE(f.text(), text);
    QCOMPARE(beeps.count(), rejected);
}

void TestCommonWidgets::spinFieldClampsWhenTheFocusLeaves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("strict");

    QTest::newRow("above the range") << "130"
                                     << "120" << false;
    QTest::newRow("below the range") << "5"
                                     << "75" << false;
    QTest::newRow("inside the range stays") << "100"
                                            << "100" << false;
    QTest::newRow("not a number stays as typed") << "91,5"
                                                 << "91,5" << false;
    QTest::newRow("far above the 32-bit range reads as the minimum") << "99999999999"
                                                                     << "99999999999" << false;
    QTest::newRow("negative") << "-3"
                              << "75" << false;
    // A strict field keeps what was typed, for its calculation to refuse.
    QTest::newRow("strict: above the range stays") << "130"
                                                   << "130" << true;
    QTest::newRow("strict: below the range stays") << "5"
                                                   << "5" << true;
}

void TestCommonWidgets::spinFieldClampsWhenTheFocusLeaves()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, strict);
    SpinFixture f;
    f.spin->setStrict(strict);
    f.spin->selectAll();
    typeText(f.spin, typed);
    QCOMPARE(f.text(), typed);
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    QCOMPARE(f.text(), after);
}

void TestCommonWidgets::spinFieldReadsWithoutClamping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("typed 500, focus not yet left") << "500" << 500;
    QTest::newRow("a fraction reads as the minimum") << "91,5" << 75;
    QTest::newRow("empty reads as the minimum") << "" << 75;
    QTest::newRow("lone sign reads as the minimum") << "-" << 75;
    QTest::newRow("hexadecimal is an integer text") << "$64" << 100;
    QTest::newRow("negative") << "-40" << -40;
}

void TestCommonWidgets::spinFieldReadsWithoutClamping()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    SpinFixture f;
    f.setText(text);
    QCOMPARE(f.spin->value(), value);
}

void TestCommonWidgets::spinFieldArrowsStayInRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("up") << "91" << int(Qt::Key_Up) << "92";
    QTest::newRow("down") << "91" << int(Qt::Key_Down) << "90";
    QTest::newRow("up at the maximum") << "120" << int(Qt::Key_Up) << "120";
    QTest::newRow("down at the minimum") << "75" << int(Qt::Key_Down) << "75";
    QTest::newRow("up from beyond the range") << "500" << int(Qt::Key_Up) << "120";
    QTest::newRow("up from a text that is no number") << "91,5" << int(Qt::Key_Up) << "76";
}

void TestCommonWidgets::spinFieldArrowsStayInRange()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);
    SpinFixture f;
    f.setText(start);
    QTest::keyClick(f.spin, Qt::Key(key));
    QCOMPARE(f.text(), after);
}

void TestCommonWidgets::spinFieldTellsOfTheUsersEdits_data()
{
    QTest::addColumn<std::function<void(SpinField*)>>("change");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("edited");

    using Change = std::function<void(SpinField*)>;
    QTest::newRow("a digit typed")
        << Change([](SpinField* spin) { QTest::keyClick(spin, Qt::Key_5, {}); }) << "915" << true;
    QTest::newRow("a character erased")
        << Change([](SpinField* spin) { QTest::keyClick(spin, Qt::Key_Backspace); }) << "9" << true;
    QTest::newRow("the Up key") << Change([](SpinField* spin) {
        QTest::keyClick(spin, Qt::Key_Up);
    }) << "92" << true;
    QTest::newRow("the wheel") << Change([](SpinField* spin) {
        QWheelEvent wheel(QPointF(10, 10), spin->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &wheel);
    }) << "92" << true;
    QTest::newRow("a letter dropped")
        << Change([](SpinField* spin) { QTest::keyClick(spin, Qt::Key_A); }) << "91" << false;
    QTest::newRow("set by the program")
        << Change([](SpinField* spin) { spin->setValue(100); }) << "100" << false;
    QTest::newRow("its text set by the program")
        << Change([](SpinField* spin) { spin->setText(QStringLiteral("12,5")); }) << "12,5"
        << false;
}

void TestCommonWidgets::spinFieldTellsOfTheUsersEdits()
{
    QFETCH(std::function<void(SpinField*)>, change);
    QFETCH(QString, after);
    QFETCH(bool, edited);
    SpinFixture f;
    QTest::keyClick(f.spin, Qt::Key_End);
    QSignalSpy edits(f.spin, &SpinField::edited);
    change(f.spin);
    QCOMPARE(f.text(), after);
    QCOMPARE(edits.size(), edited ? 1 : 0);
}

void TestCommonWidgets::linkLabelLooksAndClicks()
{
    QWidget window;
    setUpWindow(&window, {200, 100}, PictureFolder(QStringLiteral(":/none")));
    auto* link = new LinkLabel(&window);
    link->setText(QStringLiteral("Что это?"));
    link->setGeometry(10, 10, 80, 16);
    window.show();

    QCOMPARE(link->font().pixelSize(), 13);
    QVERIFY(link->font().bold());
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(link->foregroundRole()), QColor(Qt::blue));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->focusPolicy(), Qt::TabFocus); // Tab reaches it, a click does not move the focus

    link->setUnderlined(false); // help links "[?]"
    QVERIFY(!link->font().underline());
    QVERIFY(link->font().bold());
    QCOMPARE(link->font().pixelSize(), 13);

    QSignalSpy clicks(link, &LinkLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(link, Qt::RightButton);
    QCOMPARE(clicks.count(), 1);
}

void TestCommonWidgets::windowBasics()
{
    QTemporaryDir pictures;
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::green);
    QVERIFY(icon.save(pictures.filePath(QStringLiteral("icon.png"))));
    QWidget window;
    setUpWindow(&window, {282, 386}, PictureFolder(pictures.path()));
    QCOMPARE(window.windowIcon().pixmap(16).toImage().pixel(8, 8), QColor(Qt::green).rgb());
    centreOnScreen(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.size(), QSize(282, 386));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(window.autoFillBackground());
    QCOMPARE(window.font().pixelSize(), 13);
    QVERIFY(window.font().bold());
    QVERIFY(window.font().families().contains(QStringLiteral("Liberation Sans")));

    // Placed before the frame is known: a frame of a few pixels may shift it that much.
    const QPoint offset =
        window.frameGeometry().center() - window.screen()->availableGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QStringLiteral("off by %1,%2").arg(offset.x()).arg(offset.y())));
}

namespace {

// A 200 × 100 window with a field and a button of its own, and a 60-pixel panel of two fields
// whose "More" toggle stands at 110, 70.
struct PanelFixture {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &window);
    QWidget* panel = new QWidget(&window);
    QLineEdit* first = new QLineEdit(panel);
    QLineEdit* second = new QLineEdit(panel);
    MorePanel* more = nullptr;

    PanelFixture()
    {
        window.setObjectName(QStringLiteral("window"));
        field->setObjectName(QStringLiteral("field"));
        button->setObjectName(QStringLiteral("button"));
        button->setFocusPolicy(Qt::TabFocus);
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        field->setGeometry(8, 8, 80, 24);
        button->setGeometry(8, 40, 80, 24);
        panel->setObjectName(QStringLiteral("panel"));
        panel->resize(200, 60);
        first->setGeometry(8, 4, 80, 24);
        second->setGeometry(8, 32, 80, 24);
        window.setFixedSize(200, 100);
        more = new MorePanel(&window, panel, {110, 70, 84, 22});
    }
};

} // namespace

void TestCommonWidgets::morePanel()
{
    PanelFixture fixture;
    showActive(&fixture.window);
    QPushButton* toggle = fixture.more->toggle();
    QCOMPARE(toggle->objectName(), "moreToggle");
    QCOMPARE(toggle->text(), "Подробнее");
    QCOMPARE(toggle->geometry(), QRect(110, 70, 84, 22));
    QVERIFY(toggle->isCheckable());
    QCOMPARE(toggle->focusPolicy(), Qt::TabFocus); // a click leaves the focus where it is
    QVERIFY(!fixture.more->isOpen());
    QVERIFY(fixture.panel->isHidden());
    QCOMPARE(fixture.window.size(), QSize(200, 100));

    // Closed, Tab passes from the window's controls to the toggle and round again.
    fixture.field->setFocus();
    QCOMPARE(tabChain(3), (QStringList{"field", "button", "moreToggle", "field"}));

    QSignalSpy changes(fixture.more, &MorePanel::openChanged);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(fixture.more->isOpen());
    QCOMPARE(fixture.panel->geometry(), QRect(0, 100, 200, 60));
    QVERIFY(fixture.panel->isVisible());
    QCOMPARE(fixture.window.size(), QSize(200, 160));
    QCOMPARE(fixture.window.minimumSize(), fixture.window.maximumSize());
    QCOMPARE(focusedControl(), "field");
    fixture.button->setFocus();
    QCOMPARE(tabChain(4), (QStringList{"button", "moreToggle", "first", "second", "field"}));

    // Closing from within the panel leaves the focus on the toggle.
    fixture.second->setFocus();
    fixture.more->setOpen(false);
    QCOMPARE(focusedControl(), "moreToggle");
    QVERIFY(!toggle->isChecked());
    QVERIFY(fixture.panel->isHidden());
    QCOMPARE(fixture.window.size(), QSize(200, 100));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes[0][0].toBool(), true);
    QCOMPARE(changes[1][0].toBool(), false);
    fixture.more->setOpen(false); // already closed: nothing changes
    QCOMPARE(changes.count(), 2);
}

// A bar along the window's bottom stays there: the panel opens above it.
void TestCommonWidgets::morePanelKeepsABarAtTheBottom()
{
    PanelFixture fixture;
    auto* bar = new QWidget(&fixture.window);
    bar->setGeometry(0, 80, 200, 20);
    fixture.more->keepAtBottom(bar);
    showActive(&fixture.window);
    fixture.more->setOpen(true);
    QCOMPARE(fixture.panel->geometry(), QRect(0, 80, 200, 60));
    QCOMPARE(bar->geometry(), QRect(0, 140, 200, 20));
    QCOMPARE(fixture.window.size(), QSize(200, 160));
    fixture.more->setOpen(false);
    QCOMPARE(bar->geometry(), QRect(0, 80, 200, 20));
    QCOMPARE(fixture.window.size(), QSize(200, 100));
}

void TestCommonWidgets::morePanelStaysOnScreen()
{
    PanelFixture fixture;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    fixture.panel->resize(200, 300);
    showActive(&fixture.window);
    // The window's bottom 100 pixels above the screen's: the 300-pixel panel needs 200 more.
    const QRect frame = fixture.window.frameGeometry();
    fixture.window.move(fixture.window.x(), screen.bottom() - 100 - frame.height() + 1 +
                                                fixture.window.y() - frame.y());
    QCOMPARE(fixture.window.frameGeometry().bottom(), screen.bottom() - 100);
    const int top = fixture.window.frameGeometry().top();
    fixture.more->setOpen(true);
    QCOMPARE(fixture.window.frameGeometry().bottom(), screen.bottom());
    QCOMPARE(fixture.window.frameGeometry().top(), top - 200);
}

void TestCommonWidgets::messageBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("icon");

    QTest::newRow("error box") << 0 << "Error" << QMessageBox::Critical;
    QTest::newRow("info box") << 1 << "Information" << QMessageBox::Information;
    QTest::newRow("plain box") << 2 << "Калькулятор ver. 2.0" << QMessageBox::NoIcon;
}

void TestCommonWidgets::messageBoxes()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, icon);
    QCoreApplication::setApplicationName(QStringLiteral("Калькулятор ver. 2.0"));
    const QStringList lines = {
        QStringLiteral("Ошибка # 01"), QStringLiteral("Первая строка"), QString(),
        QStringLiteral("<b>не разметка</b>"),
        QStringLiteral(
            "Длинная строка, которую окно сообщения не должно переносить на следующую строку.")};
    QWidget parent;
    parent.show();
    MessageBoxCatcher catcher;
    switch (kind) {
    case 0: errorBox(&parent, lines); break;
    case 1: infoBox(&parent, lines); break;
    default: plainBox(&parent, lines); break;
    }
    const auto box = catcher.single();
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.lines(), lines);
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(box.shownLines, lines.size());
}

void TestCommonWidgets::jpegDecodes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("progressive") << "red_blue_progressive.jpg";
    QTest::newRow("baseline") << "red_blue_baseline.jpg";
}

void TestCommonWidgets::jpegDecodes()
{
    QFETCH(QString, file);
    const QImage image = loadJpeg(QStringLiteral(TEST_DATA_DIR "/") + file);
    QCOMPARE(image.size(), QSize(32, 16));
    const QColor left = image.pixelColor(4, 8);
    const QColor right = image.pixelColor(28, 8);
    QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
}

void TestCommonWidgets::jpegRejectsDamagedInput_data()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/red_blue_progressive.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();

    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, or anything else");
    QTest::newRow("start marker only") << jpeg.left(2);
    QTest::newRow("cut inside the header") << jpeg.left(40);
    QByteArray notStarted = jpeg;
    notStarted[1] = '\x00'; // the start-of-image marker
    QTest::newRow("damaged start marker") << notStarted;
    QByteArray noWidth = jpeg;
    const qsizetype frame = noWidth.indexOf("\xFF\xC2"); // progressive frame header
    QVERIFY(frame > 0);
    noWidth[frame + 7] = noWidth[frame + 8] = '\x00';
    QTest::newRow("zero width") << noWidth;
}

void TestCommonWidgets::jpegRejectsDamagedInput()
{
    QFETCH(QByteArray, data);
    QVERIFY(decodeJpeg(data).isNull());
}

void TestCommonWidgets::programDirectoryIsTheExecutablesFolder()
{
    QCOMPARE(programDirectory(), QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestCommonWidgets)
#include "tst_common_widgets.moc"
