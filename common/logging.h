#pragma once

// The trace of the shared libraries, for reasons the user is not shown: QT_LOGGING_RULES (or
// qtlogging.ini) turns it on, "veltrane.*.debug=true" for everything. Each program has a
// category of its own, "veltrane.<role>".

#include <QLoggingCategory>

namespace veltrane {

Q_DECLARE_LOGGING_CATEGORY(coreLog)    // "veltrane.core": numbers, files, settings
Q_DECLARE_LOGGING_CATEGORY(widgetsLog) // "veltrane.widgets": windows, translations, boxes

} // namespace veltrane
