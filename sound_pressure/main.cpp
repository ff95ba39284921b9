#include "sound_pressure_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(
        argc, argv, QStringLiteral("ludvar ver. 1.1"), QStringLiteral("veltrane-ludvar"),
        [] { return veltrane::StartWindow{std::make_unique<ludvar::SoundPressureWindow>()}; });
}
