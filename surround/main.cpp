#include "surround_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(
        argc, argv, QStringLiteral("ambisk-1.0"), QStringLiteral("veltrane-ambisk"),
        [] { return veltrane::StartWindow{std::make_unique<ambisk::SurroundWindow>()}; });
}
