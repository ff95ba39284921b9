/*
 * Defines the categories whose names the logging rules match against.
 */
#include "logging.h"

namespace veltrane {

Q_LOGGING_CATEGORY(coreLog, "veltrane.core")
Q_LOGGING_CATEGORY(widgetsLog, "veltrane.widgets")

} // namespace veltrane
