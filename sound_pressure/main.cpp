#include "sound_pressure_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    using veltrane::sound_pressure::SoundPressureWindow;
    return veltrane::runProgram(
        argc, argv, veltrane::programs::soundPressure, SoundPressureWindow::applicationTitle(),
        [] { return veltrane::StartWindow{std::make_unique<SoundPressureWindow>()}; });
}
