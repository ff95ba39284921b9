#pragma once

// The window and tray icon of hubrel. The tray menu and the window's links start the calculators
// of the launch table; the two check boxes are the settings of "global.ini", and the second one
// also registers or removes the logon autostart at once. Closing the window writes the settings
// and hides it to the tray; only "Выход" ends the program.

#include "launch_table.h"
#include "launcher_settings.h"

#include "common/application.h"
#include "common/settings_location.h"

#include <QWidget>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace hubrel {

namespace Ui {
class LauncherWindow;
}

class LauncherWindow final : public QWidget {
    Q_OBJECT

public:
    explicit LauncherWindow(const QString& programDirectory = veltrane::programDirectory(),
                            QWidget* parent = nullptr);
    ~LauncherWindow() override;

    QSystemTrayIcon* trayIcon() const { return trayIcon_; }
    QMenu* trayMenu() const { return trayMenu_; }

    // Whether the window stays hidden at start: the settings ask for it and there is a tray to
    // come back from.
    bool startsHidden() const;

    // The desktop session is ending (the session manager asks to save): keep the settings and
    // let the program end with it.
    void endSession();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createTrayIcon();
    void loadSettings();
    void writeSettings();
    void launchCalculator(const LaunchEntry& entry, bool hideAfterwards);
    void applyAutostart();
    void showAbout();
    void exitProgram();
    void showWindow();
    void hideWindow();
    veltrane::SettingsLocation settingsFile() const;

    std::unique_ptr<Ui::LauncherWindow> ui_;
    QString programDirectory_;
    QSystemTrayIcon* trayIcon_ = nullptr;
    QMenu* trayMenu_ = nullptr;
    bool trayAvailable_ = false;
    bool sessionEnding_ = false;
};

} // namespace hubrel
