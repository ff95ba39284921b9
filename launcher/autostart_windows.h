#pragma once

// The Windows registration against the store it is kept in: the program hands in the current
// user's Run key, the tests a settings file, as the logic is the same.

#include <QString>

class QSettings;

namespace veltrane::launcher::autostart::registry {

// Writes the value "Veltrane" as the quoted path, replacing an earlier one; false and the reason
// when the store cannot be written.
bool enable(QSettings& run, const QString& executablePath, QString* errorText);

// Removes the value "Veltrane"; having none is no failure.
bool disable(QSettings& run, QString* errorText);

// The value "Veltrane" as written; empty when there is none.
QString registeredCommand(const QSettings& run);

} // namespace veltrane::launcher::autostart::registry
