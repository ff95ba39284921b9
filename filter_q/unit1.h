#pragma once

// The window of nodra. Enter or the first button reads the two frequency fields and FilterQ
// writes the lower frequency and Q; the other buttons and the Ctrl hot keys keep the result
// list. "config.ini" gives the options and the place at creation and keeps them at close.

#include "filter_q.h"
#include "result_list.h"
#include "settings.h"

#include "common/application.h"

#include <QWidget>

#include <memory>

namespace nodra {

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

    const ResultList& resultList() const { return results_; }

    void FormCreate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void CheckBox2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void calculate();
    void add(bool hotKey);
    void clear(bool hotKey);
    void save();
    void showInformation();
    bool handleFieldKey(QKeyEvent* event);
    void setStatus(const QString& text);

    std::unique_ptr<Ui::TForm1> ui_;
    QString settingsPath_;
    FilterQ filter_;
    ResultList results_;
    QString savedFileName_;
};

} // namespace nodra
