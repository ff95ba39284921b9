#pragma once

// The window of fanlo: the zone's length and width on panels over the room plan; "Рассчитать"
// hands them to dispersionAngle() and writes the angle into angleResultLabel, or the error box
// says why not.

#include "angle.h"

#include <QWidget>

#include <memory>

namespace veltrane::dispersion {

namespace Ui {
class DispersionWindow;
}

class DispersionWindow final : public QWidget {
    Q_OBJECT

public:
    // The application title, which the message boxes carry: "fanlo ver. 1.0".
    static QString applicationTitle();

    explicit DispersionWindow(QWidget* parent = nullptr);
    ~DispersionWindow() override;

private:
    void calculate();

    std::unique_ptr<Ui::DispersionWindow> ui_;
};

} // namespace veltrane::dispersion
