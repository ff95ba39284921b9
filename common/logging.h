#pragma once

// The trace, for reasons the user is not shown: QT_LOGGING_RULES (or qtlogging.ini) turns it on,
// "veltrane.*.debug=true" for everything. Warnings show without it. Each program has a category
// of its own, "veltrane.<role>": why a calculation failed (debug), what the desktop would not do
// (warnings: a file not opened, a program not started).

#include <QLoggingCategory>

namespace veltrane {

Q_DECLARE_LOGGING_CATEGORY(coreLog)    // "veltrane.core": settings not written, and why
Q_DECLARE_LOGGING_CATEGORY(widgetsLog) // "veltrane.widgets": translations not found

} // namespace veltrane
