#pragma once

// Stand-ins for the calculators: small shell programs under the calculators' file names that,
// when started, write what they were started with (their path, argument count, folder) to a
// file beside themselves.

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
    QFile program(QDir(folder).filePath(launcher::executableFileName(entry)));
    if (!program.open(QIODevice::WriteOnly))
        qFatal("cannot write the stand-in");
    program.write("#!/bin/sh\nprintf '%s\\n%s\\n' \"$0\" \"$#\" > \"$0.tmp\" && mv \"$0.tmp\" "
                  "\"$(dirname \"$0\")/started-$(basename \"$0\")\"\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner | QFile::ExeUser);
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
