#include "link_label.h"

#include <QMouseEvent>

namespace veltrane {

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Only weight and underline are set here: family and size still come from the window.
    QFont linkFont;
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    setFont(linkFont);

    QPalette linkPalette;
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(linkPalette);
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

} // namespace veltrane
