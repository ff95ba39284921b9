#pragma once

// The window of nodra. Enter or the first button reads the two frequency fields and FilterQ
// writes the lower frequency and Q; the other buttons and the Ctrl hot keys keep the result
// list. "config.ini" gives the options and the place at creation and keeps them at close. The
// "More" panel shows the band's width in octaves, as it opens and with each calculation while
// open, and converts Q and octaves on Enter or its button, with the band's edges about the centre
// field's frequency.

#include "filter_q.h"
#include "filter_q_settings.h"
#include "result_list.h"

#include "common/application.h"
#include "common/settings_file.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace veltrane {
class MorePanel;
}

namespace veltrane::filter_q {

namespace Ui {
class FilterQWindow;
class BandwidthSection;
} // namespace Ui

class FilterQWindow final : public QWidget {
    Q_OBJECT

public:
    // The application title, which the message boxes carry: "nodra ver. 1.0".
    static QString applicationTitle();

    explicit FilterQWindow(const QString& programDirectory = veltrane::programDirectory(),
                           QWidget* parent = nullptr);
    ~FilterQWindow() override;

    const ResultList& resultList() const { return results_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The hot keys also say in the status bar what they did; the buttons do not.
    enum class Trigger { Button, HotKey };

    void loadSettings();
    void calculate();
    void addResult(Trigger trigger);
    void clearResults(Trigger trigger);
    void saveResults();
    void applyStayOnTop();
    void showInformation();
    // What Ctrl with `key` does in a frequency field: the hot keys the information box lists.
    std::function<void()> hotKeyAction(int key);
    bool handleFieldKey(QKeyEvent* event);
    bool handleConverterKey(QObject* field, QKeyEvent* event);
    // The panel's section for the band's width and the Q converter, as it first opens.
    QWidget* buildBandwidthSection(QWidget* parent);
    void showBandwidth();
    // Enter in the Q field or in the octaves field, or the convert button: from the field typed in
    // last (the Q field before any) the other one follows, and the band's edges.
    void convert();
    // The edges for q about the centre field's frequency, "???" while it holds none; throws
    // CalculationFailure where they lie beyond any number.
    QStringList bandEdgeTexts(long double q) const;
    void showBandEdges(const QStringList& texts);
    // The edges follow the centre field as it is now.
    void followCentre();
    void setStatus(const QString& text);

    std::unique_ptr<Ui::FilterQWindow> ui_;
    std::unique_ptr<Ui::BandwidthSection> bandwidth_; // null until the panel first opens
    SettingsFile settingsFile_;
    FilterQ filter_;
    ResultList results_;
    QString savedFileName_;
    MorePanel* morePanel_ = nullptr;        // owned by the window
    std::optional<long double> converterQ_; // the converter's last Q, exact
    bool convertsFromQ_ = true;
};

} // namespace veltrane::filter_q
