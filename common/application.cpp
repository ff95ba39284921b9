#include "application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace veltrane {

namespace {

// Without a display Qt's X11 and Wayland plugins abort with a message that does not say what to
// do; say it plainly instead.
bool displayMissing()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

QString programDirectory()
{
    return QCoreApplication::applicationDirPath();
}

QTranslator* installQtTranslations(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator.release();
}

void installTranslations(const QLocale& locale)
{
    const QStringList languages = locale.uiLanguages();
    const bool readsRussian = std::any_of(languages.begin(), languages.end(), [](const QString& l) {
        return l.startsWith(QLatin1String("ru"));
    });
    if (readsRussian) {
        installQtTranslations(QLocale(QLocale::Russian));
        return;
    }
    auto english = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/translations/veltrane_en.qm")) &&
        QCoreApplication::installTranslator(english.get()))
        english.release();
    installQtTranslations(QLocale(QLocale::English));
}

int runProgram(int argc, char** argv, const QString& applicationTitle,
               const QString& desktopFileName, const std::function<StartWindow()>& createWindow)
{
    if (displayMissing()) {
        const QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
        std::fprintf(stderr,
                     "%s needs a graphical display and found none; on a machine without one, "
                     "start it under a virtual display: xvfb-run %s\n",
                     name.constData(), argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationTitle);
    QGuiApplication::setDesktopFileName(desktopFileName);
    installTranslations(QLocale::system());
    const StartWindow main = createWindow();
    if (main.shown)
        main.window->show();
    return QApplication::exec();
}

} // namespace veltrane
