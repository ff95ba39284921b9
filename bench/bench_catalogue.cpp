// Times ludvar's first show with a 100,000-line "speakers.db": reading, splitting and filling the
// drop-down list. Runs offscreen unless a platform is chosen.

#include "sound_pressure_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    constexpr int lines = 100000;
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("speakers.db")));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 0; i < lines; ++i)
        file.write("Колонка " + QByteArray::number(i) + ";" + QByteArray::number(80 + i % 40) +
                   "\r\n");
    file.close();

    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        ludvar::SoundPressureWindow form(dir.path());
        form.show();
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (form.findChild<QComboBox*>(QStringLiteral("catalogueCombo"))->count() != lines)
            return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "ludvar window with a %d-line catalogue: median %.1f ms, best %.1f ms, worst %.1f ms "
        "(window creation and first show)\n",
        lines, times[times.size() / 2], times.front(), times.back());
    return 0;
}
