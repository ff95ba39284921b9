#pragma once

#include <QSize>

class QWidget;

namespace veltrane {

// The look every main window shares: white, a fixed client size, a frame without minimise or
// maximise box, and the bold 13-pixel dialog font the fixed-width labels are laid out for.
void setUpWindow(QWidget* window, QSize clientSize);

// Places the window at the centre of its screen's available area.
void centreOnScreen(QWidget* window);

} // namespace veltrane
