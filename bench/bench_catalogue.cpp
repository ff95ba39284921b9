// Times what a user waits for when ludvar starts: from starting the real executable as a process
// until its window is mapped on the X display in DISPLAY, with a 100,000-line "speakers.db" in its
// program folder against a one-line one, the two started in turn. bench/bench_catalogue.sh runs it
// on a virtual display with a window manager.
// Usage: bench_catalogue LUDVAR [PAIRS]

#include "window_mapping.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using namespace veltrane::bench;

bool writeCatalogue(const QString& path, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < lines; ++i)
        file.write("Колонка " + QByteArray::number(i) + ";" + QByteArray::number(80 + i % 40) +
                   "\r\n");
    return file.flush();
}

// A program folder of its own: a copy of ludvar beside a catalogue of `lines` lines.
std::optional<QString> programFolder(const QTemporaryDir& dir, const QString& ludvar, int lines)
{
    const QString program = dir.filePath(QFileInfo(ludvar).fileName());
    if (!dir.isValid() || !QFile::copy(ludvar, program) ||
        !writeCatalogue(dir.filePath(QStringLiteral("speakers.db")), lines))
        return std::nullopt;
    return program;
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = argc > 2 ? std::atoi(argv[2]) : 20;
    if (argc < 2 || pairs < 1) {
        std::fprintf(stderr, "usage: %s LUDVAR [PAIRS]\n", argv[0]);
        return 2;
    }
    Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "%s: no X display in DISPLAY\n", argv[0]);
        return 1;
    }
    constexpr int longCatalogue = 100000;
    const QString ludvar = QFile::decodeName(argv[1]);
    const QTemporaryDir longDir, shortDir;
    const auto longProgram = programFolder(longDir, ludvar, longCatalogue);
    const auto shortProgram = programFolder(shortDir, ludvar, 1);
    if (!longProgram || !shortProgram) {
        std::fprintf(stderr, "%s: cannot lay out the program folders\n", argv[0]);
        return 1;
    }

    std::vector<double> longTimes, shortTimes, differences;
    // The first pair pays for reading the copies from disk and filling the font caches.
    for (int run = 0; run <= pairs; ++run) {
        const auto longTime = startUntilMapped(display, *longProgram);
        const auto shortTime = startUntilMapped(display, *shortProgram);
        if (!longTime || !shortTime) {
            std::fprintf(stderr, "%s: ludvar's window was not mapped\n", argv[0]);
            return 1;
        }
        if (run > 0) {
            longTimes.push_back(*longTime);
            shortTimes.push_back(*shortTime);
            differences.push_back(*longTime - *shortTime);
        }
    }
    // The difference within each pair is the steadier figure on a machine whose load changes.
    std::printf("ludvar from start to its window mapped, medians of %d pairs: %d lines %.1f ms, "
                "1 line %.1f ms; the long catalogue costs %.1f ms more (%.2fx), %.1f ms within "
                "a pair\n",
                pairs, longCatalogue, median(longTimes), median(shortTimes),
                median(longTimes) - median(shortTimes), median(longTimes) / median(shortTimes),
                median(differences));
    return 0;
}
