#include "contrast.h"

#include "window_driver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace veltrane::testing {

namespace {

double relativeLuminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Where a control draws its text, in its own coordinates; none for a control that shows none.
std::optional<QRect> textArea(const QWidget* control)
{
    const int frame = 3; // clear of a field's or a button's frame
    if (auto* group = qobject_cast<const QGroupBox*>(control)) {
        if (group->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                              QStyle::SC_GroupBoxLabel, group);
    }
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        if (combo->currentText().isEmpty())
            return std::nullopt;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                              QStyle::SC_ComboBoxEditField, combo);
    }
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        if (label->wordWrap())
            return label->contentsRect();
        // The style takes the alignment as the int its flags fit in.
        const auto alignment = static_cast<int>(label->alignment().toInt());
        return label->style()
            ->itemTextRect(label->fontMetrics(), label->contentsRect(), alignment,
                           label->isEnabled(), label->text())
            .intersected(label->contentsRect());
    }
    if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        if (check->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    if (auto* tool = qobject_cast<const QToolButton*>(control)) {
        if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        // Under the picture: the text's lines at the button's foot.
        const int textHeight = tool->fontMetrics().height() + frame;
        return QRect(frame, tool->height() - textHeight, tool->width() - 2 * frame, textHeight);
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty())
            return std::nullopt;
        return button->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        if (edit->text().isEmpty())
            return std::nullopt;
        return edit->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (auto* bar = qobject_cast<const QStatusBar*>(control)) {
        if (bar->currentMessage().isEmpty())
            return std::nullopt;
        return bar->rect().adjusted(frame, frame, -frame, -frame);
    }
    return std::nullopt;
}

QString textOf(const QWidget* control)
{
    if (auto* bar = qobject_cast<const QStatusBar*>(control))
        return bar->currentMessage();
    return shownText(control);
}

// Whether `upper` is drawn over `lower`: a later child over an earlier one, a child over its
// parent.
bool isAbove(const QWidget* upper, const QWidget* lower)
{
    if (upper->isAncestorOf(lower))
        return false;
    if (lower->isAncestorOf(upper))
        return true;
    const QWidget* upperBranch = upper;
    while (upperBranch->parentWidget() && !upperBranch->parentWidget()->isAncestorOf(lower))
        upperBranch = upperBranch->parentWidget();
    const QWidget* common = upperBranch->parentWidget();
    if (!common)
        return false;
    const QWidget* lowerBranch = lower;
    while (lowerBranch->parentWidget() != common)
        lowerBranch = lowerBranch->parentWidget();
    const QObjectList& order = common->children();
    return order.indexOf(upperBranch) > order.indexOf(lowerBranch);
}

struct TextArea {
    QWidget* control;
    QRect pixels; // in the window's grabbed picture
};

TextContrast measure(const QImage& picture, const TextArea& text, const QList<TextArea>& all)
{
    // Another text drawn over part of this one's area is that text's, not this one's.
    QList<QRect> covered;
    for (const TextArea& other : all) {
        if (other.control != text.control && other.pixels.intersects(text.pixels) &&
            isAbove(other.control, text.control))
            covered.append(other.pixels);
    }
    const QRect area = text.pixels;
    // The ground: the commonest colour, counted in coarse steps so that the slight noise of a
    // photograph behind a text still makes one colour.
    std::map<QRgb, std::pair<int, QColor>> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (std::any_of(covered.cbegin(), covered.cend(),
                            [x, y](QRect rect) { return rect.contains(x, y); }))
                continue;
            const QRgb pixel = picture.pixel(x, y);
            const QRgb step = qRgb(qRed(pixel) / 16, qGreen(pixel) / 16, qBlue(pixel) / 16);
            auto& [count, colour] = counts[step];
            if (count++ == 0)
                colour = QColor(pixel);
        }
    }
    TextContrast result;
    int most = 0;
    for (const auto& [step, counted] : counts) {
        if (counted.first > most) {
            most = counted.first;
            result.ground = counted.second;
        }
    }
    result.ink = result.ground;
    result.ratio = 1;
    for (const auto& [step, counted] : counts) {
        const double ratio = contrastRatio(counted.second, result.ground);
        if (ratio > result.ratio) {
            result.ratio = ratio;
            result.ink = counted.second;
        }
    }
    return result;
}

} // namespace

double contrastRatio(QColor first, QColor second)
{
    const double one = relativeLuminance(first);
    const double other = relativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QList<TextContrast> measureTexts(QWidget* window)
{
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    QList<TextArea> areas;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const std::optional<QRect> area = textArea(control);
        if (!area || area->isEmpty())
            continue;
        const QRect inWindow(control->mapTo(window, area->topLeft()), area->size());
        const QRect inPixels = QRect((QRectF(inWindow).topLeft() * ratio).toPoint(),
                                     (QSizeF(inWindow.size()) * ratio).toSize())
                                   .intersected(picture.rect());
        if (!inPixels.isEmpty())
            areas.append({control, inPixels});
    }
    QList<TextContrast> found;
    for (const TextArea& area : areas) {
        TextContrast measured = measure(picture, area, areas);
        // A spin field's line edit is measured as the control it belongs to.
        measured.control = controlName(area.control);
        measured.text = textOf(area.control);
        found.append(measured);
    }
    return found;
}

} // namespace veltrane::testing
