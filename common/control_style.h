#pragma once

class QStyle;

namespace veltrane {

// The style the windows draw their controls in: the platform's, with the lines that mark out a
// control (check box and radio button outlines, field borders, a slider's groove and ticks, group
// box frames) and the frame of the focused control drawn in the scheme's colours, at 3:1 against
// their ground, on whole device pixels at every scale. The focus frame shows however the focus
// came, from the keyboard, a click or the window's opening.
void useControlStyle();

// A new instance of that style over the platform's, for a control that sets a style of its own
// built on it.
QStyle* newControlStyle();

// That style over Qt's classic "Windows" one: group box captions on the frame line, as on the
// classic dialogs the windows were laid out for.
QStyle* newClassicControlStyle();

} // namespace veltrane
