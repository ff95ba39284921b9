#pragma once

// How well a window's texts read, measured as a user's eye meets them: from the pixels of the
// window as it is drawn, the ink of each shown text against the ground behind it, as the WCAG
// contrast ratio (1:1 to 21:1).

#include <QColor>
#include <QList>
#include <QString>

class QWidget;

namespace veltrane::testing {

// The WCAG 2.1 contrast ratio of two opaque colours: (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter one first.
double contrastRatio(QColor first, QColor second);

struct TextContrast {
    QString control;
    QString text;
    QColor ink;
    QColor ground;
    double ratio = 0;
};

// Every text the window shows (labels, links, buttons, check boxes, fields, drop-downs, group
// titles, the status bar), each measured over the part of the control it is drawn in: its
// ground is the commonest colour there, its ink the colour there farthest from the ground.
QList<TextContrast> measureTexts(QWidget* window);

} // namespace veltrane::testing
