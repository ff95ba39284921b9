#include "link_label.h"

#include "accessibility.h"
#include "colour_scheme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace veltrane {

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    installAccessibility(); // before anything asks how the link reads
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Only weight and underline are set here: family and size still come from the window.
    QFont linkFont;
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    setFont(linkFont);
    // The scheme's blue, from the window's palette.
    setForegroundRole(QPalette::Link);
}

void LinkLabel::setUnderlined(bool underlined)
{
    QFont linkFont = font();
    linkFont.setUnderline(underlined);
    setFont(linkFont);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            Q_EMIT clicked();
        event->accept();
        return;
    default: QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    if (!hasFocus()) {
        QLabel::paintEvent(event);
        return;
    }
    // Focused, the link is drawn reversed, in the window's colour on the focus colour: a frame
    // round it would cross its letters, which fill the label's height.
    const auto textAlignment =
        static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt());
    const QRect textRect =
        style()->itemTextRect(fontMetrics(), contentsRect(), textAlignment, isEnabled(), text());
    QPainter painter(this);
    painter.fillRect(textRect.adjusted(-2, 0, 2, 0).intersected(rect()),
                     focusColour(schemeOf(palette())));
    style()->drawItemText(&painter, contentsRect(), textAlignment, palette(), isEnabled(), text(),
                          QPalette::Window);
}

} // namespace veltrane
