#include "filter_q_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(
        argc, argv, QStringLiteral("nodra ver. 1.0"), QStringLiteral("veltrane-nodra"),
        [] { return veltrane::StartWindow{std::make_unique<nodra::FilterQWindow>()}; });
}
