#include "c_numeric_locale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <clocale>

namespace veltrane::testing {

CNumericLocaleScope::CNumericLocaleScope(const char* name)
    : previousLocale_(std::setlocale(LC_NUMERIC, nullptr))
    , previousLocalePath_(qgetenv("LOCPATH"))
    , hadLocalePath_(qEnvironmentVariableIsSet("LOCPATH"))
{
    // The C library looks for locales in LOCPATH, read at every setlocale.
    const QString folder = QStringLiteral(VELTRANE_TEST_LOCALES);
    if (!QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(name) + "/LC_NUMERIC")))
        return;
    qputenv("LOCPATH", QFile::encodeName(folder));
    set_ = std::setlocale(LC_NUMERIC, name) != nullptr;
}

CNumericLocaleScope::~CNumericLocaleScope()
{
    if (hadLocalePath_)
        qputenv("LOCPATH", previousLocalePath_);
    else
        qunsetenv("LOCPATH");
    std::setlocale(LC_NUMERIC, previousLocale_.c_str());
}

} // namespace veltrane::testing
