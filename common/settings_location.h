#pragma once

#include <QString>

namespace veltrane {

// Where a program keeps a settings file `fileName` (nodra's config.ini, hubrel's global.ini).
struct SettingsLocation {
    // Beside the program when its folder can be written; otherwise (installed under /usr, say)
    // in the user's configuration folder, $XDG_CONFIG_HOME/Veltrane (~/.config/Veltrane).
    QString writePath;
    // What is read at start: the written file once it exists, else the one beside the program
    // (a default an administrator put there); empty when there is neither.
    QString readPath;

    // The file to start from when writing: the settings read, with lines this program does not
    // set kept as they were.
    QString basePath() const { return readPath.isEmpty() ? writePath : readPath; }
};

SettingsLocation settingsLocation(const QString& programDirectory, const QString& fileName);

} // namespace veltrane
