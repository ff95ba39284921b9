// Times what a user waits for when ludvar starts: from starting the real executable as a process
// until its window is mapped on the X display in DISPLAY, with a 100,000-line "speakers.db" in its
// program folder against a one-line one, the two started in turn. bench/bench_catalogue.sh runs it
// on a virtual display with a window manager.
// Usage: bench_catalogue LUDVAR [PAIRS]

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The display, watched for the windows mapped on its root window (with a window manager, the
// frames it puts round the programs' windows).
class Display final {
public:
    Display()
        : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        const Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(connection_,
                                  xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr),
            &std::free);
        if (atom)
            pidAtom_ = atom->atom;
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool isOpen() const { return !xcb_connection_has_error(connection_) && pidAtom_ != 0; }

    // The next window mapped on the root window by or for process `pid`; nothing when the process
    // ends first or nothing comes within a minute.
    std::optional<Clock::time_point> waitForWindowOf(pid_t pid)
    {
        const auto deadline = Clock::now() + std::chrono::minutes(1);
        pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_),
                                                          &std::free}) {
                const auto now = Clock::now();
                if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
                    continue;
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (map->event == root_ && holdsWindowOf(map->window, pid, 3))
                    return now;
            }
            if (xcb_connection_has_error(connection_) || waitpid(pid, nullptr, WNOHANG) != 0)
                return std::nullopt;
            poll(&display, 1, 100);
        }
        return std::nullopt;
    }

private:
    // Whether `window` or a window inside it, `depth` levels down, belongs to process `pid`.
    bool holdsWindowOf(xcb_window_t window, pid_t pid, int depth)
    {
        const Reply<xcb_get_property_reply_t> property(
            xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
                nullptr),
            &std::free);
        if (property && xcb_get_property_value_length(property.get()) == 4 &&
            *static_cast<const uint32_t*>(xcb_get_property_value(property.get())) == uint32_t(pid))
            return true;
        if (depth == 0)
            return false;
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr),
            &std::free);
        if (!tree)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        return std::any_of(
            children, children + xcb_query_tree_children_length(tree.get()),
            [&](xcb_window_t child) { return holdsWindowOf(child, pid, depth - 1); });
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
};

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

// Milliseconds from starting `program` until its window is mapped; nothing when it is not.
std::optional<double> startUntilMapped(Display& display, const QString& program)
{
    const QByteArray path = QFile::encodeName(program);
    char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
    // Its messages (Qt's notes on the session) are not the bench's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.constData(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed)
        return std::nullopt;
    const auto mapped = display.waitForWindowOf(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*mapped - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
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
