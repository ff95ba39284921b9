// The plan of a ceiling layout, painted offscreen and read back pixel by pixel.

#include "ceiling_plan.h"

#include "support/language.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <queue>

Q_DECLARE_METATYPE(veltrane::NumberFormat)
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

// Areas of `colour` whose pixels touch side by side.
int blobsOf(const QImage& image, QRgb colour)
{
    QList<bool> seen(qsizetype(image.width()) * image.height(), false);
    const auto index = [&](int x, int y) { return qsizetype(y) * image.width() + x; };
    int blobs = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index(x, y)] || image.pixel(x, y) != colour)
                continue;
            ++blobs;
            std::queue<QPoint> next;
            next.push({x, y});
            seen[index(x, y)] = true;
            while (!next.empty()) {
                const QPoint p = next.front();
                next.pop();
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
        }
    }
    return blobs;
}

// The smallest rectangle holding every pixel of `colour`.
QRect boundsOf(const QImage& image, QRgb colour)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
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
    // plan with a margin, filling it one way.
    const QRect room = boundsOf(image, schemes[scheme].windowText);
    QVERIFY(!room.isEmpty());
    const qreal proportion = qreal(room.width()) / room.height();
    const qreal expected = length.toDouble() / width.toDouble();
    QVERIFY2(qAbs(proportion - expected) < 0.02, qPrintable(QString::number(proportion)));
    QVERIFY(image.rect().adjusted(1, 1, -1, -1).contains(room));
    QVERIFY(room.width() > image.width() * 0.9 || room.height() > image.height() * 0.9);
}

void TestCeilingPlan::coversWhatTheCirclesReach_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<CeilingOverlap>("overlap");
    QTest::addColumn<QPointF>("covered");   // metres from the corner
    QTest::addColumn<QPointF>("uncovered"); // none: the whole room is covered

    // 60°, edge to edge, 7 × 5 m: r = 1.8·tan 30° = 1.039, the first speaker at (0.382, 0.422).
    // Half a radius from it is covered; the middle of the square between four touching circles,
    // r·√2 from each, is not.
    QTest::newRow("edge to edge") << 60 << CeilingOverlap::EdgeToEdge
                                  << QPointF(0.382 + 0.52, 0.422)
                                  << QPointF(0.382 + 1.039, 0.422 + 1.039);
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
    const QRect room = boundsOf(image, scheme.windowText);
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
    QTest::newRow("Russian, square")
        << ru << 90 << "6"
        << "4" << square << russian << "Рядов: 2, колонок в ряду: 3, всего колонок: 6, шаг 2,12 м.";
    QTest::newRow("Russian, hexagonal")
        << ru << 90 << "6"
        << "5" << hexagonal << russian
        << "Рядов: 3, колонок в ряду: 3 и 2 поочерёдно, всего колонок: 8, шаг 2,60 м.";
    // A single row has nothing to alternate with.
    QTest::newRow("Russian, hexagonal, one row")
        << ru << 90 << "6"
        << "2" << hexagonal << russian
        << "Рядов: 1, колонок в ряду: 3, всего колонок: 3, шаг 2,60 м.";
    QTest::newRow("Russian, unbounded")
        << ru << 180 << "6"
        << "4" << square << russian << "Круг покрытия не ограничен, раскладки нет.";
    QTest::newRow("English, square")
        << en << 90 << "6"
        << "4" << square << english
        << "Rows: 2, speakers per row: 3, speakers in all: 6, spacing 2.12 m.";
    QTest::newRow("English, hexagonal")
        << en << 90 << "6"
        << "5" << hexagonal << english
        << "Rows: 3, speakers per row: 3 and 2 alternately, speakers in all: 8, spacing 2.60 m.";
    // The numbers follow the regional settings, not the language.
    QTest::newRow("English words, Russian numbers")
        << en << 90 << "6"
        << "4" << square << russian
        << "Rows: 2, speakers per row: 3, speakers in all: 6, spacing 2,12 m.";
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

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestCeilingPlan)
#include "tst_ceiling_plan.moc"
