#include "ceiling_plan.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace veltrane::surround {

namespace {

// Room around the outline for the dots of speakers near a wall, which stand out over it.
constexpr qreal planMargin = 4;
constexpr qreal largestDot = 3; // radius, in pixels like the rest
constexpr qreal smallestEdgedCircle = 4;

QString description(const CeilingLayout& layout, const NumberFormat& format)
{
    if (!layout.bounded())
        return CeilingPlan::tr("Круг покрытия не ограничен, раскладки нет.");
    // Numbers as the panel's results show them.
    const QString spacing = readableNumberText(layout.spacing, 2, format);
    const auto count = [&](std::int64_t value) {
        return readableNumberText(static_cast<long double>(value), 0, format);
    };
    // Words that take no plural ending after a number: the same for 1, 3 and 5 rows.
    if (layout.rows > 1 && layout.perShiftedRow != layout.perRow)
        return CeilingPlan::tr(
                   "Рядов: %1, колонок в ряду: %2 и %3 поочерёдно, всего колонок: %4, шаг %5 м.")
            .arg(count(layout.rows), count(layout.perRow), count(layout.perShiftedRow),
                 count(layout.total), spacing);
    return CeilingPlan::tr("Рядов: %1, колонок в ряду: %2, всего колонок: %3, шаг %4 м.")
        .arg(count(layout.rows), count(layout.perRow), count(layout.total), spacing);
}

// `over` seen through `under` as if drawn on it with the opacity `share`.
QColor mixed(const QColor& under, const QColor& over, float share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(under.redF(), over.redF()), mix(under.greenF(), over.greenF()),
                            mix(under.blueF(), over.blueF()));
}

// The room as large as `area` holds it, its sides in proportion, centred; on whole pixels, so
// that its outline is sharp. A side far shorter than the other still gets a pixel.
QRectF roomRect(const CeilingLayout& layout, const QRectF& area)
{
    const long double scale = std::min(area.width() / layout.length, area.height() / layout.width);
    const qreal width = std::max<qreal>(1, std::round(static_cast<qreal>(layout.length * scale)));
    const qreal height = std::max<qreal>(1, std::round(static_cast<qreal>(layout.width * scale)));
    return {std::round(area.center().x() - width / 2), std::round(area.center().y() - height / 2),
            width, height};
}

} // namespace

CeilingPlan::CeilingPlan(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("План помещения"));
}

void CeilingPlan::showLayout(const CeilingLayout& layout, const NumberFormat& format)
{
    layout_ = layout;
    setAccessibleDescription(description(layout, format));
    update();
}

void CeilingPlan::clearLayout()
{
    layout_.reset();
    setAccessibleDescription(QString());
    update();
}

QSize CeilingPlan::sizeHint() const
{
    return {240, 160};
}

QSize CeilingPlan::minimumSizeHint() const
{
    return {120, 80};
}

void CeilingPlan::paintEvent(QPaintEvent* /*event*/)
{
    if (!layout_)
        return;
    const CeilingLayout& layout = *layout_;
    const QRectF room =
        roomRect(layout, QRectF(rect()).adjusted(planMargin, planMargin, -planMargin, -planMargin));
    // Metres to pixels; the two differ by less than a pixel over the room, from its rounding.
    const qreal scaleX = room.width() / static_cast<qreal>(layout.length);
    const qreal scaleY = room.height() / static_cast<qreal>(layout.width);
    const auto at = [&](const SpeakerPosition& speaker) {
        return QPointF(room.left() + static_cast<qreal>(speaker.x) * scaleX,
                       room.top() + static_cast<qreal>(speaker.y) * scaleY);
    };

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The floor is drawn as a sheet on which the dots are the text: Base under Text, as in a field.
    painter.fillRect(room, palette().color(QPalette::Base));

    // The circles, in a light shade of the selection colour wherever any of them reaches: the
    // selection colour seen through the floor, mixed beforehand so that it can be laid on
    // opaque, circle by circle, in one shade however many overlap.
    const QColor coverage =
        mixed(palette().color(QPalette::Base), palette().color(QPalette::Highlight), 0.3f);
    const QColor circleEdge =
        mixed(palette().color(QPalette::Base), palette().color(QPalette::Highlight), 0.7f);
    painter.save();
    painter.setClipRect(room);
    const bool placed = std::cmp_equal(layout.speakers.size(), layout.total);
    const qreal diagonal = std::hypot(room.width(), room.height());
    const qreal radiusX = layout.bounded() ? static_cast<qreal>(layout.coverageRadius) * scaleX : 0;
    const qreal radiusY = layout.bounded() ? static_cast<qreal>(layout.coverageRadius) * scaleY : 0;
    // A circle wider than the room covers it all from any speaker in it (and would be too large
    // for the rasteriser); speakers too many to place stand denser than the pixels.
    if (!layout.bounded() || !placed || std::max(radiusX, radiusY) >= diagonal) {
        painter.fillRect(room, coverage);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(coverage);
        for (const SpeakerPosition& speaker : layout.speakers)
            painter.drawEllipse(at(speaker), radiusX, radiusY);
        // Edges around circles of a few pixels would only darken the shade.
        if (std::min(radiusX, radiusY) >= smallestEdgedCircle) {
            painter.setPen(QPen(circleEdge, 1));
            painter.setBrush(Qt::NoBrush);
            for (const SpeakerPosition& speaker : layout.speakers)
                painter.drawEllipse(at(speaker), radiusX, radiusY);
        }
    }
    painter.restore();

    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(room.adjusted(0.5, 0.5, -0.5, -0.5));

    // Dots no wider than a quarter of the step between them, so that they stay apart.
    const qreal step = std::min(static_cast<qreal>(layout.spacing) * scaleX,
                                static_cast<qreal>(layout.rowPitch) * scaleY);
    const qreal dot = std::clamp(step / 4, 1.0, largestDot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    for (const SpeakerPosition& speaker : layout.speakers)
        painter.drawEllipse(at(speaker), dot, dot);
}

} // namespace veltrane::surround
