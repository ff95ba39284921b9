#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltrane::testing {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void makeReadOnly(const QString& path)
{
    const bool folder = QFileInfo(path).isDir();
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::ReadUser |
                              (folder ? QFile::ExeOwner | QFile::ExeUser : QFile::Permissions()));
}

} // namespace veltrane::testing
