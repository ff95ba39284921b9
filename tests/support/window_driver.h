#pragma once

// Drives a real window as a user does: finds its controls by name, types into fields, clicks
// and presses keys, and catches and answers the message boxes that this opens.

#include "message_box_catcher.h"

#include <QWidget>

#include <memory>
#include <utility>

class QAction;

namespace veltrane::testing {

// Shows the window and waits until it is active; fails hard when it never becomes so.
void showActive(QWidget* window);

// The control named `name` inside `window`; fails hard when there is none.
template <typename T = QWidget> T* control(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The text a control shows: a group box's title, a combo box's current item, a label's or a
// button's or an edit field's text.
QString shownText(const QWidget* control);

// QTest::keyClicks takes ASCII only; this also types Cyrillic and other letters.
void typeText(QWidget* widget, const QString& text);

// Replaces what an edit or spin field holds by typing, as a user does: into the field, over its
// selected text.
void retype(QWidget* field, const QString& text);

// The name of the control `widget` is, or is a part of (the line edit inside a spin field): its
// own or its nearest named parent's, Qt's names for such parts ("qt_...") passed over.
QString controlName(const QWidget* widget);

// The name of the control that has the focus, or of the control whose part has it; empty when
// nothing has it.
QString focusedControl();

// The controls the focus visits, from the one that has it, as Tab is pressed `presses` times.
QStringList tabChain(qsizetype presses);

// Runs `action` and returns the message boxes it opened, each answered with OK.
template <typename Action> QList<CaughtBox> boxesOf(Action&& action)
{
    MessageBoxCatcher catcher;
    std::forward<Action>(action)();
    return catcher.boxes();
}

class WindowDriver {
public:
    explicit WindowDriver(QWidget* window = nullptr)
        : window_(window)
    {}

    template <typename T = QWidget> T* get(const char* name) const
    {
        return control<T>(window_, name);
    }
    QString text(const char* name) const { return shownText(get(name)); }
    void type(const char* field, const QString& text) { retype(get(field), text); }

    // A left click at `at` (the control's centre when null).
    QList<CaughtBox> click(const char* name, QPoint at = {});
    QList<CaughtBox> press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    QList<CaughtBox> press(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        return press(get(name), key, modifiers);
    }
    QList<CaughtBox> trigger(QAction* action);

protected:
    void setWindow(QWidget* window) { window_ = window; }

private:
    QWidget* window_;
};

// A program's window, created with its start-up message boxes caught and kept, then shown and
// active.
template <typename Window> class OpenWindow : public WindowDriver {
public:
    template <typename... Args> void open(Args&&... args)
    {
        startupBoxes = boxesOf([&] {
            window = std::make_unique<Window>(std::forward<Args>(args)...);
            setWindow(window.get());
            showActive(window.get());
        });
    }

    std::unique_ptr<Window> window;
    QList<CaughtBox> startupBoxes;
};

} // namespace veltrane::testing
