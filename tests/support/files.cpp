/*
 * Reads, writes and lists whole files, encodes text and sets permissions for tests. The functions
 * share no state, and each opens and closes what it needs.
 */
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltrane::testing {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The size check catches a short write, and flush() brings out errors that would otherwise
    // show only as the file closes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An empty result may mean an empty file or one that cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray systemEncoded(const QString& text)
{
#ifdef Q_OS_WIN
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // "я" is U+044F, 0x3F past "А" (U+0410), so it becomes 0xFF. "Ё" and "ё" lie outside that
        // run and need bytes of their own.
        if (u < 0x80)
            bytes += char(u);
        else if (u >= u'А' && u <= u'я') // 0xC0 to 0xFF in order
            bytes += char(0xC0 + (u - u'А'));
        else if (u == u'Ё' || u == u'ё' || u == u'№')
            bytes += u == u'Ё' ? '\xA8' : u == u'ё' ? '\xB8' : '\xB9';
        else
            bytes += '?';
    }
    return bytes;
#else
    return text.toUtf8();
#endif
}

void makeReadOnly(const QString& path)
{
    const bool folder = QFileInfo(path).isDir();
    // A folder needs its execute bits to be entered.
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::ReadUser |
                              (folder ? QFile::ExeOwner | QFile::ExeUser : QFile::Permissions()));
}

} // namespace veltrane::testing
