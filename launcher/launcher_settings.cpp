#include "launcher_settings.h"

namespace veltrane::launcher {

namespace {
const QString traySection = QStringLiteral("tray");
const QString startHiddenKey = QStringLiteral("StartHidden");
const QString startWithWindowsKey = QStringLiteral("StartWithWindows");
} // namespace

LauncherSettings LauncherSettings::read(const veltrane::IniFile& ini)
{
    return {ini.readBool(traySection, startHiddenKey, false),
            ini.readBool(traySection, startWithWindowsKey, false)};
}

void LauncherSettings::write(veltrane::IniFile& ini) const
{
    ini.writeBool(traySection, startHiddenKey, startHidden);
    ini.writeBool(traySection, startWithWindowsKey, startWithWindows);
}

} // namespace veltrane::launcher
