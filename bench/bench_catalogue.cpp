// Times what a user waits for when ludvar opens: the window created, shown and painted for the
// first time, with a 100,000-line "speakers.db" against a one-line one, in alternating runs.
// Runs offscreen unless a platform is chosen.

#include "sound_pressure_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Notes the first paint of the window it watches.
class FirstPaint final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

bool writeCatalogue(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < lines; ++i)
        file.write("Колонка " + QByteArray::number(i) + ";" + QByteArray::number(80 + i % 40) +
                   "\r\n");
    return true;
}

// Milliseconds from creating the window to its first paint; negative when the catalogue did not
// load whole.
double openWindow(const QString& programs, int lines)
{
    QElapsedTimer timer;
    timer.start();
    veltrane::sound_pressure::SoundPressureWindow window(programs);
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    return window.findChild<QComboBox*>(QStringLiteral("catalogueCombo"))->count() == lines
               ? elapsed
               : -1;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    constexpr int longCatalogue = 100000;
    QTemporaryDir big, small;
    if (!big.isValid() || !small.isValid() ||
        !writeCatalogue(big.filePath(QStringLiteral("speakers.db")), longCatalogue) ||
        !writeCatalogue(small.filePath(QStringLiteral("speakers.db")), 1))
        return 1;

    std::vector<double> bigTimes, smallTimes;
    openWindow(small.path(), 1); // the first window pays for fonts and styles
    for (int run = 0; run < 9; ++run) {
        bigTimes.push_back(openWindow(big.path(), longCatalogue));
        smallTimes.push_back(openWindow(small.path(), 1));
        if (bigTimes.back() < 0 || smallTimes.back() < 0)
            return 1;
    }
    std::printf("ludvar opened and painted: %d lines %.1f ms, 1 line %.1f ms (medians of 9); the "
                "long catalogue costs %.1f ms more\n",
                longCatalogue, median(bigTimes), median(smallTimes),
                median(bigTimes) - median(smallTimes));
    return 0;
}
