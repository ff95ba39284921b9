#pragma once

// Stand-ins for the calculators: copies of a small program (calculator_stand_in.cpp, built at
// CALCULATOR_STAND_IN) under the calculators' file names that, when started, write what they
// were started with (their path and argument count) to a file beside themselves.

#include "launch_table.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace veltrane::testing {

inline QString startedMarker(const QString& folder, const launcher::LaunchEntry& entry)
{
    return QDir(folder).filePath(QStringLiteral("started-") + launcher::executableFileName(entry));
}

inline void placeStandIn(const QString& folder, const launcher::LaunchEntry& entry)
{
    if (!QFile::copy(QStringLiteral(CALCULATOR_STAND_IN),
                     QDir(folder).filePath(launcher::executableFileName(entry))))
        qFatal("cannot copy the stand-in");
}

inline void placeAllStandIns(const QString& folder)
{
    for (const launcher::LaunchEntry& entry : launcher::launchEntries)
        placeStandIn(folder, entry);
}

// What the stand-in wrote: its path and its argument count; empty until it has run.
inline QStringList startedWith(const QString& folder, const launcher::LaunchEntry& entry)
{
    QFile marker(startedMarker(folder, entry));
    if (!marker.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(marker.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace veltrane::testing
