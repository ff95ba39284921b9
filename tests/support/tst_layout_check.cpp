// The layout check finds each kind of fault it is there for, and takes a sound layout as it is.

#include "layout_check.h"

#include "common/pictures.h"
#include "common/window_basics.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <functional>

using veltrane::testing::LayoutExceptions;
using veltrane::testing::layoutFaults;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* made = new QLabel(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setGeometry(place);
    return made;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* made = new QLineEdit(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setGeometry(place);
    return made;
}

using Build = std::function<void(QWidget*)>;

} // namespace

Q_DECLARE_METATYPE(Build)

class TestLayoutCheck final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsFaults_data();
    void findsFaults();
};

void TestLayoutCheck::findsFaults_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("a text that fits") << Build([](QWidget* w) {
        label(w, "caption", "Длина", {8, 8, 100, 16});
    }) << QStringList{};
    QTest::newRow("a text too long for its label") << Build([](QWidget* w) {
        label(w, "caption", "Длина зоны покрытия в метрах", {8, 8, 60, 16});
    }) << QStringList{"caption: its text needs"};
    QTest::newRow("a wrapped text with a third line in a two-line label") << Build([](QWidget* w) {
        label(w, "caption", "Определите расстояние до зоны равномерности", {8, 8, 90, 32})
            ->setWordWrap(true);
    }) << QStringList{"caption: its text needs"};
    QTest::newRow("a control sticking out of the window") << Build([](QWidget* w) {
        edit(w, "field", "1", {180, 8, 40, 24});
    }) << QStringList{"field sticks out of window"};
    QTest::newRow("a field over a label's text") << Build([](QWidget* w) {
        label(w, "caption", "Ширина зоны", {8, 8, 150, 16});
        edit(w, "field", "1", {40, 4, 40, 24});
    }) << QStringList{"field lies over caption"};
    QTest::newRow("a field beside the short last line of a wrapped label") << Build([](QWidget* w) {
        label(w, "caption", "Определите ширину зоны покрытия", {8, 8, 150, 32})->setWordWrap(true);
        edit(w, "field", "1", {120, 24, 40, 24});
    }) << QStringList{};
    // A line break in the text starts a line, as the label shows it.
    QTest::newRow("a field beside a short line after a line break") << Build([](QWidget* w) {
        label(w, "caption", "Ширина зоны\nвсего", {8, 8, 150, 32})->setWordWrap(true);
        edit(w, "field", "1", {80, 24, 40, 24});
    }) << QStringList{};
    QTest::newRow("a third line after line breaks in a two-line label") << Build([](QWidget* w) {
        label(w, "caption", "Ширина\nзоны\nпокрытия", {8, 8, 150, 32});
    }) << QStringList{"caption: its text needs"};
    QTest::newRow("a text in a field too narrow for it") << Build([](QWidget* w) {
        edit(w, "field", "12345678", {8, 8, 30, 24});
    }) << QStringList{"field: \"12345678\" needs"};
    QTest::newRow("a label on a picture") << Build([](QWidget* w) {
        label(w, "picture", QString(), {0, 0, 200, 100})->setPixmap(QPixmap(200, 100));
        label(w, "caption", "SPL = ", {20, 20, 60, 16});
    }) << QStringList{};
}

void TestLayoutCheck::findsFaults()
{
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    QWidget window;
    window.setObjectName("window");
    veltrane::setUpWindow(&window, {200, 100}, veltrane::PictureFolder(QStringLiteral(":/none")));
    build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList found = layoutFaults(&window, LayoutExceptions{});
    QCOMPARE(found.size(), faults.size());
    for (qsizetype i = 0; i < faults.size(); ++i)
        QVERIFY2(found[i].startsWith(faults[i]), qPrintable(found[i]));
}

QTEST_MAIN(TestLayoutCheck)
#include "tst_layout_check.moc"
