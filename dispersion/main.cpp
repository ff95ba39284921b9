/*
 * Starts the program through runProgram(), handing it a function that makes the window instead of
 * a finished window.
 */
#include "dispersion_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    using veltrane::dispersion::DispersionWindow;
    return veltrane::runProgram(
        argc, argv, veltrane::programs::dispersion, DispersionWindow::applicationTitle(),
        [] { return veltrane::StartWindow{std::make_unique<DispersionWindow>()}; });
}
