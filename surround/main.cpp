/*
 * Passes the program's entry, its title and a factory to runProgram, whose result becomes the exit
 * code.
 */
#include "surround_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    using veltrane::surround::SurroundWindow;
    return veltrane::runProgram(
        argc, argv, veltrane::programs::surround, SurroundWindow::applicationTitle(),
        [] { return veltrane::StartWindow{std::make_unique<SurroundWindow>()}; });
}
