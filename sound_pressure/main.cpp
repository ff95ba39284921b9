#include "unit1.h"

int main(int argc, char** argv)
{
    return veltrane::runProgram(argc, argv, QStringLiteral("ludvar ver. 1.1"),
                                [] { return std::make_unique<ludvar::TForm1>(); });
}
