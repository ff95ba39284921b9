// The plan of a ceiling layout, painted offscreen and read back pixel by pixel.

#include "ceiling_plan.h"

#include "common/colour_scheme.h"
#include "support/contrast.h"
#include "support/language.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <queue>
#include <utility>

Q_DECLARE_METATYPE(veltrane::NumberFormat)
Q_DECLARE_METATYPE(veltrane::ColourScheme)
Q_DECLARE_METATYPE(veltrane::surround::CeilingPattern)
Q_DECLARE_METATYPE(veltrane::surround::CeilingOverlap)

namespace veltrane::testing {

using surround::CeilingInputs;
using surround::CeilingLayout;
using surround::CeilingOverlap;
using surround::CeilingPattern;
using surround::CeilingPlan;

namespace {

const NumberFormat russian{QStringLiteral(","), QStringLiteral("\u00A0")};
const NumberFormat english{QStringLiteral("."), QStringLiteral(",")};

// Every colour the plan may use told apart, so that each drawn part can be found by its colour.
struct Scheme {
    const char* name;
    QRgb window, windowText, base, text, highlight;
};
constexpr Scheme schemes[] = {
    {"light", 0xffe0e0e0, 0xff000000, 0xffffffff, 0xffc00000, 0xff0000ff},
    {"dark", 0xff202020, 0xfff0f0f0, 0xff101010, 0xffffd040, 0xff3080ff},
};

QPalette paletteOf(const Scheme& scheme)
{
    QPalette palette;
    palette.setColor(QPalette::Window, scheme.window);
    palette.setColor(QPalette::WindowText, scheme.windowText);
    palette.setColor(QPalette::Base, scheme.base);
    palette.setColor(QPalette::Text, scheme.text);
    palette.setColor(QPalette::Highlight, scheme.highlight);
    return palette;
}

CeilingLayout layoutOf(int angle, const char* length, const char* width, CeilingPattern pattern,
                       CeilingOverlap overlap = CeilingOverlap::Minimum)
{
    return surround::ceilingLayout(
        CeilingInputs{angle, "2,7", "1,2", length, width, pattern, overlap}, russian);
}

// The plan as a screen `ratio` pixels to the point shows it.
QImage painted(CeilingPlan& plan, qreal ratio)
{
    QImage image(plan.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    plan.render(&image);
    return image;
}

// Areas of `colour` whose pixels touch side by side, each by the rectangle that holds it.
QList<QRect> blobBoundsOf(const QImage& image, QRgb colour)
{
    QList<bool> seen(qsizetype(image.width()) * image.height(), false);
    const auto index = [&](int x, int y) { return qsizetype(y) * image.width() + x; };
    QList<QRect> blobs;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index(x, y)] || image.pixel(x, y) != colour)
                continue;
            QRect bounds(x, y, 1, 1);
            std::queue<QPoint> next;
            next.push({x, y});
            seen[index(x, y)] = true;
            while (!next.empty()) {
                const QPoint p = next.front();
                next.pop();
                bounds |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (image.rect().contains(q) && !seen[index(q.x(), q.y())] &&
                        image.pixel(q) == colour) {
                        seen[index(q.x(), q.y())] = true;
                        next.push(q);
                    }
                }
            }
            blobs.append(bounds);
        }
    }
    return blobs;
}

int blobsOf(const QImage& image, QRgb colour)
{
    return int(blobBoundsOf(image, colour).size());
}

// The room's outline: the largest area of the window's text colour, which the length and width
// written beside it share.
QRect outlineOf(const QImage& image, QRgb colour)
{
    QRect largest;
    for (const QRect& blob : blobBoundsOf(image, colour))
        if (blob.width() * blob.height() > largest.width() * largest.height())
            largest = blob;
    return largest;
}

} // namespace

class TestCeilingPlan final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyUntilItHasALayout();
    void drawsADotForEachSpeaker_data();
    void drawsADotForEachSpeaker();
    void coversWhatTheCirclesReach_data();
    void coversWhatTheCirclesReach();
    void describesTheLayout_data();
    void describesTheLayout();
    void scalesWithTheRoom_data();
    void scalesWithTheRoom();
    void coveredStandsOutFromUncovered_data();
    void coveredStandsOutFromUncovered();
    void manySpeakersStayReadable_data();
    void manySpeakersStayReadable();
};

void TestCeilingPlan::emptyUntilItHasALayout()
{
    const Scheme& scheme = schemes[0];
    CeilingPlan plan;
    plan.setPalette(paletteOf(scheme));
    plan.resize(240, 160);
    const QImage image = painted(plan, 1);
    QImage background(image.size(), image.format());
    background.fill(scheme.window);
    QCOMPARE(image, background); // nothing drawn on it
    QVERIFY(plan.accessibleDescription().isEmpty());
    QVERIFY(!plan.accessibleName().isEmpty());
}

void TestCeilingPlan::drawsADotForEachSpeaker_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<CeilingPattern>("pattern");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("dots");

    // 1.5 m from ceiling to ears, minimum overlap; the counts worked out by hand: 6 / 2.12 → 3 a
    // row, 4 / 2.12 → 2 rows; hexagonal 6 / 2.60 → 3 and 5 / 2.25 → 3 rows of 3, 2, 3;
    // at 60° a step of 1.5 m gives rows of 4, 3, 4; at 179° one speaker covers the room.
    const struct {
        const char* name;
        int angle;
        const char* length;
        const char* width;
        CeilingPattern pattern;
        int dots;
    } layouts[] = {
        {"square 2 × 3", 90, "6", "4", CeilingPattern::Square, 6},
        {"hexagonal 3, 2, 3", 90, "6", "5", CeilingPattern::Hexagonal, 8},
        {"hexagonal 4, 3, 4", 60, "6", "3", CeilingPattern::Hexagonal, 11},
        {"one speaker", 179, "6", "4", CeilingPattern::Square, 1},
        {"unbounded, none", 180, "6", "4", CeilingPattern::Square, 0},
    };
    for (const auto& layout : layouts)
        for (int scheme = 0; scheme < 2; ++scheme)
            for (const qreal ratio : {1.0, 2.0})
                QTest::addRow("%s, %s, %gx", layout.name, schemes[scheme].name, ratio)
                    << layout.angle << layout.length << layout.width << layout.pattern << scheme
                    << ratio << layout.dots;
}

void TestCeilingPlan::drawsADotForEachSpeaker()
{
    QFETCH(int, angle);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(CeilingPattern, pattern);
    QFETCH(int, scheme);
    QFETCH(qreal, ratio);
    QFETCH(int, dots);

    CeilingPlan plan;
    plan.setPalette(paletteOf(schemes[scheme]));
    plan.resize(240, 160);
    const CeilingLayout layout = layoutOf(angle, qPrintable(length), qPrintable(width), pattern);
    plan.showLayout(layout, russian);
    const QImage image = painted(plan, ratio);

    QCOMPARE(blobsOf(image, schemes[scheme].text), dots);
    // The outline, in the text colour of the window, keeps the room's proportions and fits the
    // plan with a margin beside the length and width written out, filling most of it one way.
    const QRect room = outlineOf(image, schemes[scheme].windowText);
    QVERIFY(!room.isEmpty());
    const qreal proportion = qreal(room.width()) / room.height();
    const qreal expected = length.toDouble() / width.toDouble();
    QVERIFY2(qAbs(proportion - expected) < 0.02, qPrintable(QString::number(proportion)));
    QVERIFY(image.rect().adjusted(1, 1, -1, -1).contains(room));
    QVERIFY(room.width() > image.width() * 0.75 || room.height() > image.height() * 0.75);
}

void TestCeilingPlan::coversWhatTheCirclesReach_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<CeilingOverlap>("overlap");
    QTest::addColumn<QPointF>("covered");   // metres from the corner
    QTest::addColumn<QPointF>("uncovered"); // none: the whole room is covered

    // 60°, edge to edge, 7 × 5 m: r = 1.8·tan 30° = 1.039, 4 of 1.75 m along, 3 rows of 1.667:
    // the first speaker at (0.875, 0.833). Half a radius from it is covered; the middle of the
    // cell between four speakers, 1.208 from each, is not.
    QTest::newRow("edge to edge") << 60 << CeilingOverlap::EdgeToEdge
                                  << QPointF(0.875 + 0.52, 0.833) << QPointF(1.75, 1.667);
    QTest::newRow("unbounded") << 180 << CeilingOverlap::EdgeToEdge << QPointF(3.5, 2.5)
                               << QPointF();
}

void TestCeilingPlan::coversWhatTheCirclesReach()
{
    QFETCH(int, angle);
    QFETCH(CeilingOverlap, overlap);
    QFETCH(QPointF, covered);
    QFETCH(QPointF, uncovered);

    const Scheme& scheme = schemes[0];
    CeilingPlan plan;
    plan.setPalette(paletteOf(scheme));
    plan.resize(240, 160);
    plan.showLayout(
        surround::ceilingLayout(
            CeilingInputs{angle, "3", "1,2", "7", "5", CeilingPattern::Square, overlap}, russian),
        russian);
    const QImage image = painted(plan, 1);
    const QRect room = outlineOf(image, scheme.windowText);
    const auto pixelAt = [&](QPointF metres) {
        return image.pixel(room.left() + qRound(metres.x() * (room.width() - 1) / 7),
                           room.top() + qRound(metres.y() * (room.height() - 1) / 5));
    };
    const QRgb shaded = pixelAt(covered);
    // A light shade of the selection colour over the floor: bluer than the floor, not as blue as
    // the selection itself.
    QVERIFY2(qBlue(shaded) == 255 && qRed(shaded) < 255 && qRed(shaded) > 0,
             qPrintable(QString::number(shaded, 16)));
    if (!uncovered.isNull())
        QCOMPARE(pixelAt(uncovered), scheme.base);
    // Nothing beyond the walls.
    QCOMPARE(image.pixel(room.left() - 2, room.center().y()), scheme.window);
}

void TestCeilingPlan::describesTheLayout_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<CeilingPattern>("pattern");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QString>("description");

    const auto square = CeilingPattern::Square;
    const auto hexagonal = CeilingPattern::Hexagonal;
    const auto ru = Language::Russian;
    const auto en = Language::English;
    // 6 × 4 m: 3 of 2 m, 2 rows of 2 m, no gap; 6 × 5 m hexagonal: rows of 1.667 m, 97.45 %
    // covered (the layout's test works them out).
    QTest::newRow("Russian, square")
        << ru << 90 << "6"
        << "4" << square << russian
        << "Помещение 6,00 × 4,00 м. Рядов: 2, колонок в ряду: 3, всего колонок: 6, шаг 2,00 м "
           "вдоль и 2,00 м поперёк, покрыто 100,0 % пола.";
    QTest::newRow("Russian, hexagonal")
        << ru << 90 << "6"
        << "5" << hexagonal << russian
        << "Помещение 6,00 × 5,00 м. Рядов: 3, колонок в ряду: 3 и 2 поочерёдно, всего колонок: 8, "
           "шаг 2,00 м вдоль и 1,67 м поперёк, покрыто 97,4 % пола.";
    // A single row has nothing to alternate with: 2 / 2.25 → 1 row of 2 m.
    QTest::newRow("Russian, hexagonal, one row")
        << ru << 90 << "6"
        << "2" << hexagonal << russian
        << "Помещение 6,00 × 2,00 м. Рядов: 1, колонок в ряду: 3, всего колонок: 3, шаг 2,00 м "
           "вдоль и 2,00 м поперёк, покрыто 100,0 % пола.";
    QTest::newRow("Russian, unbounded")
        << ru << 180 << "6"
        << "4" << square << russian << "Круг покрытия не ограничен, раскладки нет.";
    QTest::newRow("English, square")
        << en << 90 << "6"
        << "4" << square << english
        << "Room 6.00 × 4.00 m. Rows: 2, speakers per row: 3, speakers in all: 6, spacing 2.00 m "
           "along and 2.00 m across, 100.0 % of the floor covered.";
    QTest::newRow("English, hexagonal")
        << en << 90 << "6"
        << "5" << hexagonal << english
        << "Room 6.00 × 5.00 m. Rows: 3, speakers per row: 3 and 2 alternately, speakers in all: "
           "8, "
           "spacing 2.00 m along and 1.67 m across, 97.4 % of the floor covered.";
    // The numbers follow the regional settings, not the language.
    QTest::newRow("English words, Russian numbers")
        << en << 90 << "6"
        << "4" << square << russian
        << "Room 6,00 × 4,00 m. Rows: 2, speakers per row: 3, speakers in all: 6, spacing 2,00 m "
           "along and 2,00 m across, 100,0 % of the floor covered.";
    QTest::newRow("English, unbounded")
        << en << 180 << "6"
        << "4" << square << english << "The coverage circle is unbounded: no layout.";
}

void TestCeilingPlan::describesTheLayout()
{
    QFETCH(Language, language);
    QFETCH(int, angle);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(CeilingPattern, pattern);
    QFETCH(NumberFormat, format);
    QFETCH(QString, description);

    const LanguageScope scope(language);
    CeilingPlan plan;
    plan.showLayout(layoutOf(angle, qPrintable(length), qPrintable(width), pattern), format);
    QCOMPARE(plan.accessibleDescription(), description);
    QCOMPARE(plan.accessibleName(), language == Language::Russian ? QStringLiteral("План помещения")
                                                                  : QStringLiteral("Room plan"));
}

void TestCeilingPlan::scalesWithTheRoom_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QSize>("space");      // its height 0: as tall as the room asks at that width
    QTest::addColumn<int>("shortestSide"); // of the room drawn, in pixels, at the least
    QTest::addColumn<bool>("turned");      // the length drawn down the plan

    // The longer side along the plan: a 2 × 8 m room lies across a plan 320 wide as 8 × 2 does.
    QTest::newRow("6 × 4 m") << "6"
                             << "4" << QSize(320, 0) << 150 << false;
    QTest::newRow("2 × 8 m") << "2"
                             << "8" << QSize(320, 0) << 65 << true;
    QTest::newRow("8 × 2 m") << "8"
                             << "2" << QSize(320, 0) << 65 << false;
    QTest::newRow("2 × 8 m, narrow") << "2"
                                     << "8" << QSize(200, 0) << 40 << true;
    QTest::newRow("30 × 2,6 m") << "30"
                                << "2,6" << QSize(480, 0) << 35 << false;
    // In a space of its own, as in the panel.
    QTest::newRow("2 × 8 m in 246 × 170") << "2"
                                          << "8" << QSize(246, 170) << 50 << true;
    QTest::newRow("6 × 4 m in 246 × 170") << "6"
                                          << "4" << QSize(246, 170) << 130 << false;
    QTest::newRow("8 × 2 m in 170 × 246") << "8"
                                          << "2" << QSize(170, 246) << 35 << true;
}

void TestCeilingPlan::scalesWithTheRoom()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QSize, space);
    QFETCH(int, shortestSide);
    QFETCH(bool, turned);

    const Scheme& scheme = schemes[0];
    CeilingPlan plan;
    plan.setPalette(paletteOf(scheme));
    plan.showLayout(layoutOf(90, qPrintable(length), qPrintable(width), CeilingPattern::Square),
                    russian);
    QVERIFY(plan.hasHeightForWidth());
    const int planWidth = space.width();
    const int planHeight = space.height() > 0 ? space.height() : plan.heightForWidth(planWidth);
    QVERIFY(planHeight <= std::max(planWidth, space.height()));
    plan.resize(planWidth, planHeight);
    const QImage image = painted(plan, 1);
    const QRect room = outlineOf(image, scheme.windowText);

    QVERIFY2(std::min(room.width(), room.height()) >= shortestSide,
             qPrintable(QStringLiteral("%1 × %2").arg(room.width()).arg(room.height())));
    const qreal proportion = qreal(room.width()) / room.height();
    const qreal lengthMetres = QString(length).replace(u',', u'.').toDouble();
    const qreal widthMetres = QString(width).replace(u',', u'.').toDouble();
    const qreal expected = turned ? widthMetres / lengthMetres : lengthMetres / widthMetres;
    QVERIFY2(qAbs(proportion / expected - 1) < 0.03, qPrintable(QString::number(proportion)));
    // The plan's height is the room's with the margin and the length written under it: no band
    // of empty plan above and below a long room.
    if (space.height() == 0)
        QVERIFY2(planHeight - room.height() < 40 || room.width() > planWidth * 0.75,
                 qPrintable(QString::number(planHeight)));
    // A square grid at minimum overlap leaves no gap: no bare floor inside the outline, however
    // the room is turned.
    int bare = 0;
    for (int y = room.top() + 1; y < room.bottom(); ++y)
        for (int x = room.left() + 1; x < room.right(); ++x)
            bare += image.pixel(x, y) == scheme.base ? 1 : 0;
    QCOMPARE(bare, 0);
    // The length written under the room, the width beside it: ink of the window's text colour
    // below the outline and right of it, apart from it.
    const auto inkIn = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.rect().contains(x, y) && image.pixel(x, y) != scheme.window)
                    return true;
        return false;
    };
    QVERIFY(inkIn(QRect(room.left(), room.bottom() + 2, room.width(), 30)));
    QVERIFY(inkIn(QRect(room.right() + 2, room.top(), 60, room.height())));
}

void TestCeilingPlan::coveredStandsOutFromUncovered_data()
{
    QTest::addColumn<ColourScheme>("scheme");
    QTest::addColumn<qreal>("ratio");

    for (const auto& [name, scheme] :
         {std::pair("light", ColourScheme::Light), std::pair("dark", ColourScheme::Dark)})
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("%s, %gx", name, ratio) << scheme << ratio;
}

void TestCeilingPlan::coveredStandsOutFromUncovered()
{
    QFETCH(ColourScheme, scheme);
    QFETCH(qreal, ratio);

    // The windows' own palette. 6 × 5 m hexagonal at 90°: rows at 0.833, 2.5 and 4.167 m, the
    // first speakers at x = 1 and, in the middle row, 2. 0.6 m from the first is covered; by the
    // end wall at 2.5 m, 1.9 m from the nearest speakers, is not (r = 1.5).
    CeilingPlan plan;
    plan.setPalette(windowPalette(scheme));
    plan.showLayout(layoutOf(90, "6", "5", CeilingPattern::Hexagonal), russian);
    plan.resize(320, plan.heightForWidth(320));
    const QImage image = painted(plan, ratio);
    const QRect room = outlineOf(image, windowPalette(scheme).color(QPalette::WindowText).rgb());
    const auto pixelAt = [&](QPointF metres) {
        return QColor(image.pixel(room.left() + qRound(metres.x() * (room.width() - 1) / 6),
                                  room.top() + qRound(metres.y() * (room.height() - 1) / 5)));
    };
    const QColor covered = pixelAt({1.6, 0.833});
    const QColor uncovered = pixelAt({0.1, 2.5});
    QCOMPARE(uncovered, windowPalette(scheme).color(QPalette::Base));
    const double ratioFound = contrastRatio(covered, uncovered);
    QVERIFY2(
        ratioFound >= 3,
        qPrintable(
            QStringLiteral("%1 on %2: %3").arg(covered.name(), uncovered.name()).arg(ratioFound)));
    // The dots stand out from both.
    const QColor dot = windowPalette(scheme).color(QPalette::Text);
    QVERIFY(contrastRatio(dot, covered) >= 3);
    QVERIFY(contrastRatio(dot, uncovered) >= 3);
}

void TestCeilingPlan::manySpeakersStayReadable_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("dots");

    // 1 m above the ears at 90°, full overlap: r = s = 1 m, a speaker to the square metre.
    // 40 × 25 m: 1 000 speakers 7 pixels apart in a plan 320 wide, each a dot of its own.
    QTest::newRow("1 000, a dot each") << "40"
                                       << "25" << 1000;
    // 100 × 60 m: 6 000 speakers 3 pixels apart: the shading alone, no mass of dots.
    QTest::newRow("6 000, shaded") << "100"
                                   << "60" << 0;
    // Too many to place: shaded all the same.
    QTest::newRow("20 000, shaded") << "200"
                                    << "100" << 0;
}

void TestCeilingPlan::manySpeakersStayReadable()
{
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(int, dots);

    const Scheme& scheme = schemes[1];
    CeilingPlan plan;
    plan.setPalette(paletteOf(scheme));
    plan.showLayout(
        surround::ceilingLayout(CeilingInputs{90, "2,2", "1,2", length, width,
                                              CeilingPattern::Square, CeilingOverlap::Full},
                                russian),
        russian);
    plan.resize(320, plan.heightForWidth(320));
    const QImage image = painted(plan, 1);
    QCOMPARE(blobsOf(image, scheme.text), dots);
    // The floor is shaded as covered all over, not left as the bare floor.
    const QRect room = outlineOf(image, scheme.windowText);
    QVERIFY(image.pixel(room.center()) != scheme.base);
    QVERIFY(image.pixel(room.center()) != scheme.window);
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestCeilingPlan)
#include "tst_ceiling_plan.moc"
