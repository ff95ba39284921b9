#include "unit1.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(argc, argv, QStringLiteral("fanlo ver. 1.0"),
                                [] { return std::make_unique<fanlo::TForm1>(); });
}
