#pragma once

// Finds what a user would see as a broken layout in a shown window: a text that does not fit
// its control, a control that sticks out of the one it lies in, and two controls on top of each
// other. A label takes up only the lines of its text, so a field may stand beside a short last
// line; a picture may lie under anything stacked above it.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

class QWidget;

namespace veltrane::testing {

struct LayoutExceptions {
    // Controls the layout puts over others on purpose: (upper, lower); a lower of "*" stands for
    // everything beneath the upper one.
    QList<std::pair<QString, QString>> overlaps;
    // Controls that may stick out of their parent by up to this many pixels on any side.
    QStringList overhanging;
    int overhang = 0;
};

// One line a fault, naming the controls; empty when the layout is sound. Only visible controls
// with a name are checked, not the parts Qt builds inside them.
QStringList layoutFaults(const QWidget* window, const LayoutExceptions& exceptions = {});

} // namespace veltrane::testing

// Fails the current test with the faults of the window's layout, one a line.
#define VERIFY_LAYOUT(...)                                                                         \
    do {                                                                                           \
        const QStringList layoutFaultsFound = veltrane::testing::layoutFaults(__VA_ARGS__);        \
        QVERIFY2(layoutFaultsFound.isEmpty(), qPrintable(layoutFaultsFound.join(u'\n')));          \
    } while (false)
