/*
 * Turns a launch table entry into a file name and starts that file as a detached process, which
 * goes on running when the launcher ends.
 */
#include "launch_table.h"

#include <QDir>
#include <QProcess>

namespace veltrane::launcher {

QString executableFileName(const LaunchEntry& entry)
{
#ifdef Q_OS_WIN
    return QString::fromUtf16(entry.program.fileName) + QStringLiteral(".exe");
#else
    return QString::fromUtf16(entry.program.fileName);
#endif
}

bool startCalculator(const QString& programDirectory, const LaunchEntry& entry)
{
    // A full path, so the system's search path plays no part.
    const QString path = QDir(programDirectory).absoluteFilePath(executableFileName(entry));
    return QProcess::startDetached(path, {});
}

} // namespace veltrane::launcher
