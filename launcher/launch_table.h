#pragma once

// The four calculators the launcher starts, in the order its window and menu show them, and the
// start itself: the executable beside the launcher's own, as a process of its own.

#include <QStringList>

#include <array>

namespace hubrel {

struct LaunchEntry {
    const char16_t* baseName; // the executable without the platform's suffix
    const char* menuText;     // the tray menu item, translated by the launcher's window
};

inline constexpr std::array<LaunchEntry, 4> launchEntries = {{
    {u"nodra-1.0", QT_TRANSLATE_NOOP("hubrel::LauncherWindow", "Добротность Q фильтра")},
    {u"ludvar-1.1", QT_TRANSLATE_NOOP("hubrel::LauncherWindow", "Звуковое давление в точке")},
    {u"fanlo-1.0", QT_TRANSLATE_NOOP("hubrel::LauncherWindow", "Требуемый угол раскрытия")},
    {u"ambisk-1.0", QT_TRANSLATE_NOOP("hubrel::LauncherWindow", "Расчёт количества колонок")},
}};

// The executable's file name as it lies on disk ("nodra-1.0", "nodra-1.0.exe" on Windows).
QString executableFileName(const LaunchEntry& entry);

// Starts the calculator from `programDirectory` with no arguments and no shell, without
// waiting for it. False when it could not be started (missing, not executable).
bool startCalculator(const QString& programDirectory, const LaunchEntry& entry);

} // namespace hubrel
