#include "autostart.h"

#include <QDir>
#include <QSettings>

namespace hubrel::autostart {

namespace {

const QString runKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString valueName = QStringLiteral("Veltrane");

bool finish(QSettings& run, QString* errorText)
{
    run.sync();
    if (run.status() == QSettings::NoError)
        return true;
    if (errorText)
        *errorText = QStringLiteral("Access to the registry key %1 was denied.").arg(runKey);
    return false;
}

} // namespace

bool enable(const QString& executablePath, QString* errorText)
{
    QSettings run(runKey, QSettings::NativeFormat);
    run.setValue(valueName, u'"' + QDir::toNativeSeparators(executablePath) + u'"');
    return finish(run, errorText);
}

bool disable(QString* errorText)
{
    QSettings run(runKey, QSettings::NativeFormat);
    run.remove(valueName);
    return finish(run, errorText);
}

QString registeredCommand()
{
    return QSettings(runKey, QSettings::NativeFormat).value(valueName).toString();
}

} // namespace hubrel::autostart
