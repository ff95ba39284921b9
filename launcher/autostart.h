#pragma once

// Starting the launcher at logon. Linux: the XDG autostart entry "Veltrane.desktop" in
// $XDG_CONFIG_HOME/autostart (default ~/.config/autostart). Windows: the value "Veltrane" under
// the current user's Run key. Either way the path is quoted, so a path with blanks cannot start a
// different program.

#include <QString>

namespace veltrane::launcher::autostart {

// Registers `executablePath`, replacing an earlier registration. On failure returns false and
// the system's reason.
bool enable(const QString& executablePath, QString* errorText);

// Removes the registration; having none is no failure.
bool disable(QString* errorText);

// What the registration starts, as written (the quoted path); empty when there is none.
QString registeredCommand();

} // namespace veltrane::launcher::autostart
