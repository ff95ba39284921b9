#include "unit1.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(argc, argv, QStringLiteral("nodra ver. 1.0"),
                                [] { return std::make_unique<nodra::TForm1>(); });
}
