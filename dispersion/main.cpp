#include "dispersion_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(
        argc, argv, QStringLiteral("fanlo ver. 1.0"), QStringLiteral("veltrane-fanlo"),
        [] { return veltrane::StartWindow{std::make_unique<fanlo::DispersionWindow>()}; });
}
