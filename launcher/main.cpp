#include "launcher_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(argc, argv, QStringLiteral("hubrel ver. 1.0"),
                                QStringLiteral("veltrane-hubrel"), [] {
                                    auto window = std::make_unique<hubrel::LauncherWindow>();
                                    const bool shown = !window->startsHidden();
                                    return veltrane::StartWindow{std::move(window), shown};
                                });
}
