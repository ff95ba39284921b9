#pragma once

// What a screen reader meets in the windows, beyond what Qt gives by itself: links that can be
// pressed, pictures that are only decoration, and controls that say what they are for.

#include <QString>

#include <functional>

class QAbstractButton;
class QLabel;
class QSlider;
class QWidget;

namespace veltrane {

// Makes Qt ask this module for the accessible side of links, decorative pictures and sliders
// with a spoken value; done once, by every window's setUpWindow.
void installAccessibility();

// Lets the keyboard reach a button that the mouse presses without taking the focus: Tab gives it
// the focus (a click still does not), and Space or Return press it.
void reachableByKeyboard(QAbstractButton* button);

// A checkable button that opens and closes a part of its window: read as a button that is
// expanded (checked) or collapsed, rather than as one that is pressed in.
void markExpandingToggle(QAbstractButton* toggle);

// A program's main window, read as a window with its title.
void markMainWindow(QWidget* window);

// A picture that says nothing a reader needs: left out of what is read.
void markDecorative(QLabel* picture);

// A slider whose value is read as what `spokenValue` makes of its position (an angle in degrees
// rather than a step number), within `minimum` and `maximum`.
void setSpokenValue(QSlider* slider, std::function<int(int position)> spokenValue, int minimum,
                    int maximum);

} // namespace veltrane
