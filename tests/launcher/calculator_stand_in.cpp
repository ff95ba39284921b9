// A stand-in for a calculator: started, it writes the path it was started by and the count of
// its arguments to "started-<its file name>" beside itself, whole, so that a test reads all of it
// or nothing. A program rather than a script, so that it starts on every platform.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString path = QDir::fromNativeSeparators(arguments.first());
    const QFileInfo self(QCoreApplication::applicationFilePath());
    QSaveFile marker(self.dir().filePath(QStringLiteral("started-") + self.fileName()));
    if (!marker.open(QIODevice::WriteOnly))
        return 1;
    marker.write((path + u'\n' + QString::number(arguments.size() - 1) + u'\n').toUtf8());
    return marker.commit() ? 0 : 1;
}
