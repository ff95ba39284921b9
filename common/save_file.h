#pragma once

#include <QByteArray>
#include <QString>

namespace veltrane {

// Replaces the file at `path` with `contents` whole, or leaves it as it was: the bytes go to a
// new file beside it that takes its place only once all are written. An existing file that may
// not be written is not replaced either. On failure returns false and the system's reason.
bool saveFileWhole(const QString& path, const QByteArray& contents, QString* errorText);

} // namespace veltrane
