#pragma once

// The window and tray icon of hubrel. The tray menu and the window's links start the calculators
// of the launch table; the two check boxes are the settings of "global.ini", and the second one
// also registers or removes the logon autostart at once. Closing the window writes the settings
// and hides it to the tray; only "Выход" ends the program.

#include "launch_table.h"
#include "settings.h"

#include "common/application.h"

#include <QWidget>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace hubrel {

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

    QSystemTrayIcon* trayIcon() const { return CoolTrayIcon1; }
    QMenu* popupMenu() const { return PopupMenu1; }

    void CoolTrayIcon1Startup();
    void FormCreate();
    void CoolTrayIcon1Click();
    void CoolTrayIcon1DblClick();
    void CheckBox2Click();
    void N6Click();
    void N4Click();
    void N5Click();
    // The desktop session is ending: keep the settings and let the program end with it.
    void FormEndSession();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void start(const LaunchEntry& entry, bool hideAfterwards);
    void readSettings();
    void writeSettings();
    void showWindow();
    void hideWindow();
    QString settingsPath() const;

    std::unique_ptr<Ui::TForm1> ui_;
    QString programDirectory_;
    QSystemTrayIcon* CoolTrayIcon1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    bool trayAvailable_ = false;
    bool sessionEnding_ = false;
};

} // namespace hubrel
