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

namespace {

// The translator stays with the application, its parent, once installed.
void install(std::unique_ptr<QTranslator> translator, bool loaded)
{
    if (loaded && QCoreApplication::installTranslator(translator.get()))
        translator.release();
}

} // namespace

Language interfaceLanguage(const QStringList& uiLanguages)
{
    // By the language of each tag, not its first letters: "rue" (Rusyn) is not Russian.
    const bool readsRussian =
        std::any_of(uiLanguages.begin(), uiLanguages.end(),
                    [](const QString& tag) { return QLocale(tag).language() == QLocale::Russian; });
    return readsRussian ? Language::Russian : Language::English;
}

void installTranslations(Language language)
{
    QObject* application = QCoreApplication::instance();
    if (language == Language::English) {
        auto texts = std::make_unique<QTranslator>(application);
        const bool loaded = texts->load(QStringLiteral(":/translations/veltrane_en.qm"));
        install(std::move(texts), loaded);
    }
    // Qt's English file holds only its plural forms; the Russian one, all its texts.
    auto qtTexts = std::make_unique<QTranslator>(application);
    const QLocale qtLocale(language == Language::English ? QLocale::English : QLocale::Russian);
    const bool loaded = qtTexts->load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(std::move(qtTexts), loaded);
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
    installTranslations(interfaceLanguage(QLocale::system().uiLanguages()));
    const StartWindow main = createWindow();
    if (main.shown)
        main.window->show();
    return QApplication::exec();
}

} // namespace veltrane
