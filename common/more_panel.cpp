#include "more_panel.h"

#include "accessibility.h"

#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace veltrane {

namespace {

bool takesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

MorePanel::MorePanel(QWidget* window, QWidget* panel, const QRect& togglePlace)
    : QObject(window)
    , window_(window)
    , panel_(panel)
    , toggle_(new QPushButton(tr("Подробнее"), window))
    , closedHeight_(window->height())
{
    toggle_->setObjectName(QStringLiteral("moreToggle"));
    toggle_->setCheckable(true);
    toggle_->setGeometry(togglePlace);
    reachableByKeyboard(toggle_);
    markExpandingToggle(toggle_);

    panel_->setParent(window_);
    panel_->setGeometry(0, closedHeight_, window_->width(), panel_->height());
    panel_->hide();
    placeInTabChain();

    connect(toggle_, &QPushButton::toggled, this, &MorePanel::setOpen);
}

bool MorePanel::isOpen() const
{
    return toggle_->isChecked();
}

void MorePanel::setOpen(bool open)
{
    toggle_->setChecked(open); // no new toggled signal when it already is
    if (panel_->isVisibleTo(window_) == open)
        return;
    // Focus inside a closing panel goes back to the toggle, not round the window to its first
    // control.
    if (!open && panel_->isAncestorOf(window_->focusWidget()))
        toggle_->setFocus(Qt::OtherFocusReason);
    panel_->setVisible(open);
    if (bottomBar_)
        bottomBar_->move(bottomBar_->x(), panel_->y() + (open ? panel_->height() : 0));
    window_->setFixedSize(window_->width(), closedHeight_ + (open ? panel_->height() : 0));
    if (open)
        keepOnScreen();
    Q_EMIT openChanged(open);
}

void MorePanel::keepAtBottom(QWidget* bar)
{
    bottomBar_ = bar;
    panel_->move(panel_->x(), bar->y());
}

void MorePanel::placeInTabChain()
{
    // The toggle follows the last control that takes the focus before the panel's first one (or
    // before the window again, where the panel has none).
    QWidget* panelFirst = nullptr;
    for (QWidget* w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain()) {
        if (w != toggle_ && panel_->isAncestorOf(w) && takesFocus(w)) {
            panelFirst = w;
            break;
        }
    }
    QWidget* before = (panelFirst ? panelFirst : window_)->previousInFocusChain();
    while (before != window_ && (before == toggle_ || panel_->isAncestorOf(before) ||
                                 before == panel_ || !takesFocus(before)))
        before = before->previousInFocusChain();
    if (before != window_)
        QWidget::setTabOrder(before, toggle_);
}

void MorePanel::keepOnScreen()
{
    const QScreen* screen = window_->screen();
    if (!screen || !window_->isVisible())
        return;
    // A window grown past the bottom of the screen moves up, as far as its top allows.
    const QRect available = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const int overshoot = frame.bottom() - available.bottom();
    if (overshoot > 0) {
        const int up = std::min(overshoot, std::max(frame.top() - available.top(), 0));
        window_->move(window_->pos() - QPoint(0, up));
    }
}

} // namespace veltrane
