#pragma once

// "config.ini": the two options and where the window stood.

#include "common/ini_file.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace veltrane::filter_q {

inline constexpr char16_t settingsFileName[] = u"config.ini";

struct FilterQSettings {
    bool openFile = true;  // open the saved file afterwards
    bool stayOnTop = true; // the window stays above others
    QPoint position;       // the window's top-left corner on the screen

    // Near the centre of a screen of this size: half of it less half the window (320 × 300),
    // halves to the even pixel.
    static QPoint defaultPosition(QSize screen);

    // Missing keys and texts that are no integers take the defaults.
    static FilterQSettings read(const veltrane::IniFile& ini, QSize screen);
    void write(veltrane::IniFile& ini) const;
};

// Where a window of `size` at `position` can be seen: unchanged when it overlaps one of the
// screens, otherwise moved inside the screen nearest to it.
QPoint onScreen(QPoint position, QSize size, const QList<QRect>& screens);

} // namespace veltrane::filter_q
