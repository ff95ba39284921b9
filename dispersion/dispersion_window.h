#pragma once

// The window of fanlo: the zone's length and width on panels over the room plan; "Рассчитать"
// hands them to dispersionAngle() and writes the angle into angleResultLabel, or the error box
// says why not.

#include "angle.h"

#include <QWidget>

#include <memory>

namespace fanlo {

namespace Ui {
class DispersionWindow;
}

class DispersionWindow final : public QWidget {
    Q_OBJECT

public:
    explicit DispersionWindow(QWidget* parent = nullptr);
    ~DispersionWindow() override;

private:
    void calculate();

    std::unique_ptr<Ui::DispersionWindow> ui_;
};

} // namespace fanlo
