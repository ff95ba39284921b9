#include "launcher_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    using veltrane::launcher::LauncherWindow;
    return veltrane::runProgram(argc, argv, veltrane::programs::launcher,
                                LauncherWindow::applicationTitle(), [] {
                                    auto window = std::make_unique<LauncherWindow>();
                                    const bool shown = !window->startsHidden();
                                    return veltrane::StartWindow{std::move(window), shown};
                                });
}
