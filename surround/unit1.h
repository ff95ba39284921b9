#pragma once

// The window of ambisk. The three steps give the distance, the angle (track bar) and the zone
// width; "Рассчитать" hands them to SurroundSpacing, which rewrites the three result labels one by
// one, or the error box says why not. "Сменить вид" swaps the wall view for the ceiling view.

#include "spacing.h"

#include <QWidget>

#include <memory>

namespace ambisk {

// The generated form class lives in the program's namespace, so that tests can link several.
namespace Ui {
class TForm1;
}

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void TrackBar1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Label5Click();
    void Label17Click();
    void Label8Click();
    void Label16Click();

private:
    std::unique_ptr<Ui::TForm1> ui_;
    SurroundSpacing surround_;
};

} // namespace ambisk
