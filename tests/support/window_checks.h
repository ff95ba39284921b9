#pragma once

// What the window tests of every program do alike: show a window for real, find its controls by
// the names the forms give them, and read what a control shows.

#include <QRect>
#include <QWidget>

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

// A table of a window's controls, one row a control: its name, the name of the widget it lies
// in, its place there and the text it shows.
void addControlColumns();
void addControl(const char* name, const char* parent, QRect place, const QString& text);
// Checks the current row against `window`; returns the control (null when it is missing).
const QWidget* verifyControlRow(const QWidget* window);

} // namespace veltrane::testing
