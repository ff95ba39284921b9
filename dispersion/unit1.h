#pragma once

// The window of fanlo: the zone's length and width on panels over the room plan;
// "Рассчитать" hands them to DispersionAngle and writes the angle into Label5, or the error box
// says why not.

#include "angle.h"

#include <QWidget>

#include <memory>

namespace fanlo {

// The generated form class lives in the program's namespace, so that tests can link several.
namespace Ui {
class TForm1;
}

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void SpeedButton1Click();

private:
    std::unique_ptr<Ui::TForm1> ui_;
    DispersionAngle angle_;
};

} // namespace fanlo
