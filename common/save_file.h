#pragma once

#include <QByteArray>
#include <QString>

namespace veltrane {

// Replaces the file at `path` with `contents` whole, or leaves it as it was: the bytes go to a
// new file beside it that takes its place only once all are written. An existing file that may
// not be written is not replaced either. Where no new file can be made beside it (a folder the
// user may not write), a file that may be written is written itself, after it has grown to its
// new length, so that a full disk leaves it as it was. On failure returns false and the
// system's reason.
bool saveFileWhole(const QString& path, const QByteArray& contents, QString* errorText);

} // namespace veltrane
