/*
 * Starts a program, times it until the X server reports its window mapped, and works out medians
 * and quantiles of such times. A Display subscribes to the root window's events when constructed,
 * so it has to exist before the program starts. startUntilMapped then spawns the process, and
 * waitForWindowOf reads events until holdsWindowOf finds the process id on a mapped window or
 * inside it. One connection can serve many runs, because events left from an earlier process fail
 * that match.
 */
#include "window_mapping.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>

extern char** environ;

namespace veltrane::bench {

namespace {

// xcb hands out replies and events as malloc'ed blocks that the caller must free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

} // namespace

Display::Display()
    : connection_(xcb_connect(nullptr, nullptr))
{
    // xcb_connect returns a connection object even on failure, so the destructor disconnects in
    // both cases.
    if (xcb_connection_has_error(connection_))
        return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Reports the mapping of the root's direct children, which under a reparenting window manager
    // are its frames.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name),
                              nullptr),
        &std::free);
    if (atom)
        pidAtom_ = atom->atom;
    xcb_flush(connection_);
}

Display::~Display()
{
    xcb_disconnect(connection_);
}

bool Display::isOpen() const
{
    return !xcb_connection_has_error(connection_) && pidAtom_ != 0;
}

std::optional<Clock::time_point> Display::waitForWindowOf(pid_t pid)
{
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (Clock::now() < deadline) {
        // Empties xcb's own queue before sleeping: waiting for a reply may already have read
        // events off the socket, and poll would not wake for those.
        while (
            const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_), &std::free}) {
            // Taken before the property and tree queries, so their round trips do not count.
            const auto now = Clock::now();
            // The top bit only marks events sent by another client.
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->event == root_ && holdsWindowOf(map->window, pid, 3))
                return now;
        }
        // With WNOHANG, 0 means that the child is still running.
        if (xcb_connection_has_error(connection_) || waitpid(pid, nullptr, WNOHANG) != 0)
            return std::nullopt;
        // A new event wakes this early; the 100 ms bound how late the process's end is noticed.
        poll(&display, 1, 100);
    }
    return std::nullopt;
}

bool Display::holdsWindowOf(xcb_window_t window, pid_t pid, int depth)
{
    const Reply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    // A window without the property gives length 0, and one already destroyed gives no reply.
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
    return std::any_of(children, children + xcb_query_tree_children_length(tree.get()),
                       [&](xcb_window_t child) { return holdsWindowOf(child, pid, depth - 1); });
}

std::optional<double> startUntilMapped(Display& display, const QString& program)
{
    const QByteArray path = QFile::encodeName(program);
    char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
    // Its messages (Qt's notes on the session) are not the bench's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Must follow the opening of /dev/null, since it copies whatever stdout is by then.
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.constData(), &quiet, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed)
        return std::nullopt;
    const auto mapped = display.waitForWindowOf(pid);
    kill(pid, SIGTERM);
    // Waits for the end, so that this program does not run on into the next measurement.
    waitpid(pid, nullptr, 0);
    if (!mapped)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*mapped - start).count();
}

double median(std::vector<double> times)
{
    return quantile(std::move(times), 0.5);
}

double quantile(std::vector<double> times, double share)
{
    // With no times, size() - 1 would wrap round.
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    // For 10, 20, 30, 40 and a share of 0.25 the position is 0.75, giving 10 + 0.75 * 10 = 17.5.
    const double position = share * double(times.size() - 1);
    const auto below = static_cast<size_t>(position);
    const size_t above = std::min(below + 1, times.size() - 1);
    return times[below] + (position - double(below)) * (times[above] - times[below]);
}

} // namespace veltrane::bench
