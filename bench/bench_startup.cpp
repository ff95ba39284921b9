// Times what a user waits for when a program starts: from starting the real executable as a
// process until its window is mapped on the X display in DISPLAY, each program against a bare Qt
// window with one control of each kind (bare_window), the two started in turn, PAIRS pairs a
// program after one pair to warm up. Prints for each the median and spread of both, and how many
// times the bare window's the program takes. bench/bench_startup.sh runs it on a virtual display
// with a window manager.
// Usage: bench_startup BARE_WINDOW PAIRS PROGRAM...

#include "window_mapping.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace veltrane::bench;

constexpr double target = 1.10; // the most a program may take, in bare windows

struct Figures {
    std::vector<double> program, bare, ratios; // milliseconds, and program / bare in each pair
};

void printTimes(const char* what, const std::vector<double>& times)
{
    std::printf("  %-10s median %6.1f ms, quartiles %6.1f to %6.1f, range %6.1f to %6.1f\n", what,
                median(times), quantile(times, 0.25), quantile(times, 0.75), quantile(times, 0),
                quantile(times, 1));
}

} // namespace

int main(int argc, char** argv)
{
    const int pairs = argc > 2 ? std::atoi(argv[2]) : 0;
    if (argc < 4 || pairs < 1) {
        std::fprintf(stderr, "usage: %s BARE_WINDOW PAIRS PROGRAM...\n", argv[0]);
        return 2;
    }
    Display display;
    if (!display.isOpen()) {
        std::fprintf(stderr, "%s: no X display in DISPLAY\n", argv[0]);
        return 1;
    }
    const QString bare = QFile::decodeName(argv[1]);
    bool withinTarget = true;
    std::printf("From start to the window mapped, %d pairs a program, each program then the bare "
                "window:\n",
                pairs);
    for (int i = 3; i < argc; ++i) {
        const QString program = QFile::decodeName(argv[i]);
        const QByteArray name = QFileInfo(program).fileName().toLocal8Bit();
        Figures figures;
        // The first pair pays for reading the executables from disk and filling the caches.
        for (int run = 0; run <= pairs; ++run) {
            const auto programTime = startUntilMapped(display, program);
            const auto bareTime = startUntilMapped(display, bare);
            if (!programTime || !bareTime) {
                std::fprintf(stderr, "%s: the window of %s was not mapped\n", argv[0],
                             (programTime ? bare : program).toLocal8Bit().constData());
                return 1;
            }
            if (run == 0)
                continue;
            figures.program.push_back(*programTime);
            figures.bare.push_back(*bareTime);
            figures.ratios.push_back(*programTime / *bareTime);
        }
        const double ratio = median(figures.program) / median(figures.bare);
        withinTarget = withinTarget && ratio <= target;
        std::printf("%s\n", name.constData());
        printTimes(name.constData(), figures.program);
        printTimes("bare", figures.bare);
        // The ratio within each pair is the steadier figure on a machine whose load changes.
        std::printf("  %.2fx the bare window (medians), %.2fx within a pair (quartiles %.2f to "
                    "%.2f): %s\n",
                    ratio, median(figures.ratios), quantile(figures.ratios, 0.25),
                    quantile(figures.ratios, 0.75),
                    ratio <= target ? "within the target" : "over the target");
        std::fflush(stdout);
    }
    std::printf("%s: no program more than %.2fx the bare window\n",
                withinTarget ? "Met" : "Not met", target);
    return 0;
}
