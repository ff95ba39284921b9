#include "save_file.h"

#include <QFile>
#include <QSaveFile>

namespace veltrane {

namespace {
bool fail(const QFileDevice& file, QString* errorText)
{
    if (errorText)
        *errorText = file.errorString();
    return false;
}
} // namespace

bool saveFileWhole(const QString& path, const QByteArray& contents, QString* errorText)
{
    // QSaveFile would replace a read-only file through its folder; ask the file itself first.
    // Opening to append changes nothing.
    if (QFile existing(path);
        existing.exists() && !existing.open(QIODevice::WriteOnly | QIODevice::Append))
        return fail(existing, errorText);

    // Unbuffered, so that a failing write shows at once: QSaveFile's buffer is flushed only in
    // commit(), which misses an error there (a full disk) and puts a short file in the old
    // one's place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(contents) != contents.size() || !file.commit())
        return fail(file, errorText);
    return true;
}

} // namespace veltrane
