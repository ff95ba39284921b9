#pragma once

// The four calculators the launcher starts, in the order its window and menu show them, and the
// start itself: the executable beside the launcher's own, as a process of its own.

#include "veltrane_programs.h"

#include <QStringList>

#include <array>

namespace veltrane::launcher {

struct LaunchEntry {
    const programs::Program& program;
    const char* menuText; // the tray menu item, translated by the launcher's window
};

inline constexpr std::array<LaunchEntry, 4> launchEntries = {{
    {programs::filterQ,
     QT_TRANSLATE_NOOP("veltrane::launcher::LauncherWindow", "Добротность Q фильтра")},
    {programs::soundPressure,
     QT_TRANSLATE_NOOP("veltrane::launcher::LauncherWindow", "Звуковое давление в точке")},
    {programs::dispersion,
     QT_TRANSLATE_NOOP("veltrane::launcher::LauncherWindow", "Требуемый угол раскрытия")},
    {programs::surround,
     QT_TRANSLATE_NOOP("veltrane::launcher::LauncherWindow", "Расчёт количества колонок")},
}};

// The executable's file name as it lies on disk ("nodra-1.0", "nodra-1.0.exe" on Windows).
QString executableFileName(const LaunchEntry& entry);

// Starts the calculator from `programDirectory` with no arguments and no shell, without
// waiting for it. False when it could not be started (missing, not executable).
bool startCalculator(const QString& programDirectory, const LaunchEntry& entry);

} // namespace veltrane::launcher
