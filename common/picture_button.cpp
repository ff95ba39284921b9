/*
 * Paints a tool button in layers from its own paint event: the picture first, then the style's
 * panel while the button is hovered or pressed, then the focus rectangle, each over the last.
 */
#include "picture_button.h"

#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace veltrane {

PictureButton::PictureButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const QIcon::Mode mode = !isEnabled()   ? QIcon::Disabled
                             : isDown()     ? QIcon::Active
                             : underMouse() ? QIcon::Active
                                            : QIcon::Normal;
    // Drawn at the device pixel ratio of the screen, so a picture made for it stays sharp.
    const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatioF(), mode);
    painter.drawPixmap(QRect(QPoint(0, 0), iconSize()), picture);

    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Sunken))
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Inset by 2 on each side so that the focus mark lies within the picture: a button of 100
        // by 40 gets a rectangle of 96 by 36.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace veltrane
