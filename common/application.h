#pragma once

// Start-up shared by every program: check that there is a display, set the application title,
// create the main window, show it unless it starts hidden, and run the event loop.

#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace veltrane {

// The folder of the running executable: every file a program reads or writes by a fixed name,
// and every calculator the launcher starts, lies there.
QString programDirectory();

// A program's main window, and whether it shows at start (the launcher may start in the tray).
struct StartWindow {
    std::unique_ptr<QWidget> window;
    bool shown = true;
};

// Returns the exit code. `createWindow` runs after the QApplication exists.
int runProgram(int argc, char** argv, const QString& applicationTitle,
               const std::function<StartWindow()>& createWindow);

} // namespace veltrane
