#pragma once

// "global.ini": start hidden in the tray, and start at logon.

#include "common/ini_file.h"

namespace veltrane::launcher {

inline constexpr char16_t settingsFileName[] = u"global.ini";

struct LauncherSettings {
    bool startHidden = false;
    bool startWithWindows = false;

    // Missing keys and texts that are no integers take the defaults (both false).
    static LauncherSettings read(const veltrane::IniFile& ini);
    void write(veltrane::IniFile& ini) const;
};

} // namespace veltrane::launcher
