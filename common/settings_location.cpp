/*
 * Picks the write path by whether the program's folder can be written, then the read path from
 * what exists, the write path tried before the file beside the program; it only looks, and creates
 * no file or folder.
 */
#include "settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace veltrane {

SettingsLocation settingsLocation(const QString& programDirectory, const QString& fileName)
{
    const QString beside = QDir(programDirectory).filePath(fileName);
    SettingsLocation location;
    location.writePath =
        QFileInfo(programDirectory).isWritable()
            ? beside
            : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/Veltrane/") + fileName;
    if (QFileInfo::exists(location.writePath))
        location.readPath = location.writePath;
    else if (QFileInfo::exists(beside))
        location.readPath = beside;
    return location;
}

} // namespace veltrane
