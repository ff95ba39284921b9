#pragma once

// What the start-up benches measure: how long a user waits from starting a real executable as a
// process until its window is mapped on the X display in DISPLAY (with a window manager, the
// frame it puts round the window).

#include <QString>

#include <xcb/xcb.h>

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <vector>

namespace veltrane::bench {

using Clock = std::chrono::steady_clock;

// The display, watched for the windows mapped on its root window.
class Display final {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool isOpen() const;

    // The next window mapped on the root window by or for process `pid`; nothing when the process
    // ends first or nothing comes within a minute.
    std::optional<Clock::time_point> waitForWindowOf(pid_t pid);

private:
    // Whether `window` or a window inside it, `depth` levels down, belongs to process `pid`.
    bool holdsWindowOf(xcb_window_t window, pid_t pid, int depth);

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
};

// Milliseconds from starting `program` until its window is mapped; nothing when it is not. The
// program is ended then; its output goes nowhere.
std::optional<double> startUntilMapped(Display& display, const QString& program);

double median(std::vector<double> times);

// The value below which `share` (0 to 1) of the times lie, linearly between neighbours.
double quantile(std::vector<double> times, double share);

} // namespace veltrane::bench
