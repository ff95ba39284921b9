#include "application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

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

int runProgram(int argc, char** argv, const QString& applicationTitle,
               const std::function<StartWindow()>& createWindow)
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
    const StartWindow main = createWindow();
    if (main.shown)
        main.window->show();
    return QApplication::exec();
}

} // namespace veltrane
