/*
 * Walks the tree of named, visible widgets from the window down and gathers one line of text for
 * each fault. At each level a control is tested for text that does not fit, then for lying inside
 * its parent, then against the siblings stacked below it, before the walk goes into its own
 * children. Labels are laid out again with a text layout, and both the fit test and the overlap
 * test use the lines that come from it. The walk only reads the widgets, and the list of faults is
 * handed down by reference.
 */
#include "layout_check.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace veltrane::testing {

namespace {

// isVisibleTo() asks whether the widget would show if the window did, so the answer does not
// depend on the window itself being on screen.
bool isChecked(const QWidget* widget, const QWidget* window)
{
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && widget->isVisibleTo(window);
}

// The controls of `parent` that the check looks at, in stacking order (lowest first).
QList<const QWidget*> checkedChildren(const QWidget* parent, const QWidget* window)
{
    QList<const QWidget*> children;
    // children() holds the widgets in stacking order, which checkChildren relies on to tell upper
    // from lower. Child windows such as dialogs are left out, as their position is not relative to
    // the parent.
    for (const QObject* child : parent->children()) {
        if (const auto* widget = qobject_cast<const QWidget*>(child);
            widget && !widget->isWindow() && isChecked(widget, window))
            children.append(widget);
    }
    return children;
}

// A label with neither picture nor text is neither a picture nor a text label, so occupied() takes
// its whole rectangle.
bool isPicture(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && !label->pixmap().isNull();
}

// A line of a label's text as the label lays it out, in the label's coordinates: the box the
// layout gives it, and the ink its letters cover.
struct TextLine {
    QRectF box;
    QRectF ink;
};

QList<TextLine> textLines(const QLabel* label)
{
    const QRect area = label->contentsRect();
    // A label breaks its lines at each "\n"; a text layout only at a line separator.
    QString text = label->text();
    // One character replaces one, so the positions the layout reports also fit this string when
    // the lines are cut out of it below.
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    // These are handles into the layout, usable only as long as it lives.
    QList<QTextLine> lines;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without word wrap a line may run past this width; its natural width then shows the
        // excess to textFault.
        line.setLineWidth(area.width());
        height += line.height();
        lines.append(line);
    }
    layout.endLayout();

    const Qt::Alignment alignment = label->alignment();
    // The layout does not know the label's alignment, so it is applied by hand: two lines of 13
    // pixels in an area 50 high, centred, start 12 below its top.
    qreal y = area.top();
    if (alignment & Qt::AlignVCenter)
        y += (area.height() - height) / 2;
    else if (alignment & Qt::AlignBottom)
        y += area.height() - height;
    QList<TextLine> placed;
    for (const QTextLine& line : lines) {
        const qreal width = line.naturalTextWidth();
        qreal x = area.left();
        if (alignment & Qt::AlignHCenter)
            x += (area.width() - width) / 2;
        else if (alignment & Qt::AlignRight)
            x += area.width() - width;
        const QString lineText = text.mid(line.textStart(), line.textLength());
        const QRectF ink = QFontMetricsF(label->font()).tightBoundingRect(lineText);
        // The ink rectangle is relative to the baseline, hence the ascent: a line at y 10 with an
        // ascent of 11 has its baseline at 21.
        placed.append({{x, y, width, line.height()}, ink.translated(x, y + line.ascent())});
        y += line.height();
    }
    return placed;
}

bool isTextLabel(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label && !isPicture(label) && !label->text().isEmpty();
}

// Where a control shows something, in its parent's coordinates: a text label only the ink of its
// lines, a check box or radio button its indicator and text.
QRegion occupied(const QWidget* widget)
{
    // Such a control is often wider than what it shows: at 200 pixels wide with a size hint of 90
    // it takes up only the left 90, at full height.
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return QRect(widget->pos(), QSize(std::min(widget->width(), widget->sizeHint().width()),
                                          widget->height()));
    if (!isTextLabel(widget))
        return widget->geometry();
    QRegion region;
    for (const TextLine& line : textLines(static_cast<const QLabel*>(widget)))
        region += line.ink.toAlignedRect().translated(widget->pos());
    return region;
}

int textWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// Why the control's text does not fit, or nothing when it does.
QString textFault(const QWidget* widget)
{
    const int width = widget->width();
    if (isTextLabel(widget)) {
        const auto* label = static_cast<const QLabel*>(widget);
        const QRectF area = label->contentsRect();
        for (const TextLine& line : textLines(label)) {
            // Half a pixel of slack on each side absorbs fractional text widths: in an area 100
            // wide a line of 100.4 still fits, one of 100.6 does not.
            if (!area.contains(line.box.adjusted(0.5, 0.5, -0.5, -0.5)))
                return QStringLiteral("its text needs %1 × %2 pixels")
                    .arg(std::ceil(line.box.right() - area.left()))
                    .arg(std::ceil(line.box.bottom() - area.top()));
        }
        return {};
    }
    const QStyle* style = widget->style();
    // Stays 0 for kinds of control not handled below, and for tool buttons that show only an icon,
    // so these pass the width test at the end.
    int needed = 0;
    QString text;
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        text = group->title();
        // Leaves room for two average characters beside the title: 60 pixels of text at 6 a
        // character need 72.
        needed = textWidth(widget, text) + 2 * widget->fontMetrics().averageCharWidth();
    } else if (qobject_cast<const QRadioButton*>(widget) ||
               qobject_cast<const QCheckBox*>(widget)) {
        text = static_cast<const QAbstractButton*>(widget)->text();
        needed = widget->sizeHint().width();
    } else if (const auto* tool = qobject_cast<const QToolButton*>(widget)) {
        text = tool->text();
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            needed = textWidth(widget, text) + 4;
            // Picture and text are stacked here, so their heights add up: 32 + 13 + 4 = 49 does
            // not fit a button 48 high.
            if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon &&
                tool->iconSize().height() + widget->fontMetrics().height() + 4 > widget->height())
                return QStringLiteral("its picture and text need more height");
        }
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        text = button->text();
        needed = textWidth(widget, text) + 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
        // Measured against the inner field and not the whole spin box, whose arrows take part of
        // the width; so this branch returns its own result.
        if (const auto* edit = spin->findChild<QLineEdit*>()) {
            text = edit->text();
            needed = textWidth(widget, text) + 4;
            if (needed > edit->width())
                return QStringLiteral("its text needs %1 pixels, the field has %2")
                    .arg(needed)
                    .arg(edit->width());
        }
        return {};
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        text = edit->text();
        needed = textWidth(widget, text) + 8;
    } else if (const auto* status = qobject_cast<const QStatusBar*>(widget)) {
        text = status->currentMessage();
        needed = textWidth(widget, text) + 8;
    }
    if (needed > width)
        return QStringLiteral("\"%1\" needs %2 pixels, the control has %3")
            .arg(text)
            .arg(needed)
            .arg(width);
    return {};
}

// Controls laid out on a 16-pixel grid with 17-pixel heights (and 81-pixel buttons 80 pixels
// apart) share an edge row or column; only a wider overlap shows.
bool overlaps(const QRegion& a, const QRegion& b)
{
    const QRegion common = a.intersected(b);
    // Each rectangle of the common region is judged by itself. Two controls 17 high at y 0 and 16
    // share one row, which is let pass; at y 0 and 15 they share two, which counts.
    return std::any_of(common.begin(), common.end(),
                       [](const QRect& part) { return part.width() > 1 && part.height() > 1; });
}

bool overlapIntended(const QWidget* upper, const QWidget* lower, const LayoutExceptions& exceptions)
{
    if (isPicture(lower))
        return true;
    // The order within a pair matters: (a, b) excuses a over b, not b over a.
    for (const auto& [up, down] : exceptions.overlaps) {
        if (up == upper->objectName() && (down == u'*' || down == lower->objectName()))
            return true;
    }
    return false;
}

// Only siblings are compared with each other. A child without a name, or a hidden one, is passed
// over together with everything inside it.
void checkChildren(const QWidget* parent, const QWidget* window, const LayoutExceptions& exceptions,
                   QStringList& faults)
{
    const QList<const QWidget*> children = checkedChildren(parent, window);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget* child = children[i];
        const QString name = child->objectName();
        if (const QString fault = textFault(child); !fault.isEmpty())
            faults.append(name + QStringLiteral(": ") + fault);

        const int margin = exceptions.overhanging.contains(name) ? exceptions.overhang : 0;
        // Both rectangles are in the parent's coordinates. With an overhang of 3, a listed child
        // of a parent 100 wide may reach from -3 to 103.
        if (!parent->rect().adjusted(-margin, -margin, margin, margin).contains(child->geometry()))
            faults.append(QStringLiteral("%1 sticks out of %2").arg(name, parent->objectName()));

        // Earlier children lie lower, so each pair is met once, with `child` as the upper one.
        for (qsizetype j = 0; j < i; ++j) {
            const QWidget* lower = children[j];
            if (overlaps(occupied(child), occupied(lower)) &&
                !overlapIntended(child, lower, exceptions))
                faults.append(QStringLiteral("%1 lies over %2").arg(name, lower->objectName()));
        }
        checkChildren(child, window, exceptions, faults);
    }
}

} // namespace

// The window is only the starting point: its own text and place are not checked.
QStringList layoutFaults(const QWidget* window, const LayoutExceptions& exceptions)
{
    QStringList faults;
    checkChildren(window, window, exceptions, faults);
    return faults;
}

} // namespace veltrane::testing
