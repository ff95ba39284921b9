#include "unit1.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(argc, argv, QStringLiteral("hubrel ver. 1.0"),
                                [] { return std::make_unique<hubrel::TForm1>(); });
}
