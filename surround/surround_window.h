#pragma once

// The window of ambisk. The three steps give the distance, the angle (track bar) and the zone
// width; "Рассчитать" hands them to SurroundSpacing, which rewrites the three result labels one by
// one, or the error box says why not. "Сменить вид" swaps the wall view for the ceiling view.

#include "spacing.h"

#include <QWidget>

#include <memory>

namespace veltrane::surround {

namespace Ui {
class SurroundWindow;
}

class SurroundWindow final : public QWidget {
    Q_OBJECT

public:
    // The application title, which the message boxes carry: "ambisk-1.0", the executable's name.
    static QString applicationTitle();

    explicit SurroundWindow(QWidget* parent = nullptr);
    ~SurroundWindow() override;

private:
    void showAngle();
    void switchView();
    void calculate();
    void showWallWidthHelp();
    void showWallDistanceHelp();
    void showCeilingWidthHelp();
    void showCeilingDistanceHelp();

    std::unique_ptr<Ui::SurroundWindow> ui_;
    SurroundSpacing surround_;
};

} // namespace veltrane::surround
