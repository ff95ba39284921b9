#pragma once

// A window's further answers, out of the way until asked for: the toggle "Подробнее" ("More")
// opens a panel below the window's own content, and the window grows by the panel's height; it
// shrinks back when the panel closes. Closed at start, the window is as it was but for the
// toggle.

#include <QObject>
#include <QRect>

class QPushButton;
class QWidget;

namespace veltrane {

class MorePanel final : public QObject {
    Q_OBJECT

public:
    // `panel` is a child of `window`, as wide as it, whose height is what the window grows by; it
    // is moved below the window's content and hidden. The toggle is made at `togglePlace`, in
    // free space of the window, and joins the Tab chain after the window's own controls and
    // before the panel's. Call it once the window has its fixed size (setUpWindow).
    MorePanel(QWidget* window, QWidget* panel, const QRect& togglePlace);

    QPushButton* toggle() const { return toggle_; }
    QWidget* panel() const { return panel_; }
    bool isOpen() const;
    void setOpen(bool open);
    // A bar along the window's bottom (a status bar) stays there: the panel opens above it.
    void keepAtBottom(QWidget* bar);

Q_SIGNALS:
    void openChanged(bool open);

private:
    void placeInTabChain();
    void keepOnScreen();

    QWidget* window_;
    QWidget* panel_;
    QPushButton* toggle_;
    QWidget* bottomBar_ = nullptr;
    int closedHeight_;
};

} // namespace veltrane
