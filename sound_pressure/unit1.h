#pragma once

// The window of ludvar. The source mode decides which inputs can be edited; the calculate
// button reads them, SoundPressure turns them into "N дБ" in Label6, or the error box says why not.

#include "catalogue.h"
#include "spl.h"

#include "common/application.h"

#include <QWidget>

#include <memory>

namespace ludvar {

// The generated form class lives in the program's namespace, so that tests can link several.
namespace Ui {
class TForm1;
}

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(const QString& programDirectory = veltrane::programDirectory(),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void SpeedButton1Click();
    void Label7Click();
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setModeInputs(bool passive, bool active, bool catalogue);
    SourceMode sourceMode() const;

    std::unique_ptr<Ui::TForm1> ui_;
    QString programDirectory_;
    Catalogue catalogue_;
    SoundPressure soundPressure_;
    bool shown_ = false;
};

} // namespace ludvar
