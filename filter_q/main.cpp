/*
 * Gives runProgram a function that makes the window, since no QWidget may exist before
 * QApplication.
 */
#include "filter_q_window.h"

#include "common/application.h"

int main(int argc, char** argv)
{
    using veltrane::filter_q::FilterQWindow;
    return veltrane::runProgram(
        argc, argv, veltrane::programs::filterQ, FilterQWindow::applicationTitle(),
        [] { return veltrane::StartWindow{std::make_unique<FilterQWindow>()}; });
}
