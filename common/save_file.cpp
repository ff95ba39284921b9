#include "save_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace veltrane {

namespace {
bool fail(const QFileDevice& file, QString* errorText)
{
    if (errorText)
        *errorText = file.errorString();
    return false;
}

// Writes until all is written or a write fails. Qt returns a short count without a reason when a
// write stops part way (a full disk); the next write fails with it.
bool writeAll(QFileDevice& file, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Writes `contents` over the file itself, for a folder that takes no new file beside it.
// QSaveFile's own fallback for this empties the file as it opens it, so that a full disk leaves
// it short. Here the file first grows to its new length, which a full disk refuses before a byte
// of the old contents changes; the rest is then written over blocks the file already has.
bool overwriteInPlace(QFile& file, const QByteArray& contents, QString* errorText)
{
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(file, errorText);
    const qint64 oldSize = file.size();
    const qint64 newSize = contents.size();
    if (newSize > oldSize && !(file.seek(oldSize) &&
                               writeAll(file, contents.constData() + oldSize, newSize - oldSize))) {
        fail(file, errorText);
        file.resize(oldSize);
        return false;
    }
    if (!file.seek(0) || !writeAll(file, contents.constData(), std::min(oldSize, newSize)) ||
        !file.resize(newSize))
        return fail(file, errorText);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file, errorText);
    return true;
}
} // namespace

bool saveFileWhole(const QString& path, const QByteArray& contents, QString* errorText)
{
    // QSaveFile would replace a read-only file through its folder; ask the file itself first.
    // Opening to append changes nothing.
    QFile existing(path);
    if (existing.exists() && !existing.open(QIODevice::WriteOnly | QIODevice::Append))
        return fail(existing, errorText);
    existing.close();

    // Unbuffered, so that a failing write shows at once: QSaveFile's buffer is flushed only in
    // commit(), which misses an error there (a full disk) and puts a short file in the old
    // one's place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // No new file can be made beside it, in a folder the user may not write, say: a file
        // that may be written is written itself.
        if (existing.exists())
            return overwriteInPlace(existing, contents, errorText);
        return fail(file, errorText);
    }
    if (!writeAll(file, contents.constData(), contents.size()) || !file.commit())
        return fail(file, errorText);
    return true;
}

} // namespace veltrane
