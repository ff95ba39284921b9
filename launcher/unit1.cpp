/*
 * Runs the launcher from its tray icon and one window: menu items and links start calculators, and
 * the check boxes hold the settings. The constructor builds the menu, then the tray icon that uses
 * it, and reads the settings once the check box signal is connected. Most later behaviour turns on
 * trayAvailable_: with a tray, closing or minimising hides the window; without one, closing ends
 * the program. sessionEnding_ lets a close through when the desktop session ends.
 */
#include "unit1.h"

#include "ui_unit1.h"

#include "autostart.h"

#include "common/link_label.h"
#include "common/message_boxes.h"
#include "common/window_basics.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSessionManager>
#include <QSystemTrayIcon>

namespace hubrel {

using namespace veltrane;

namespace {

const QStringList aboutText = {
    QStringLiteral("Veltrane вер. 1.0"),
    QString(),
    QStringLiteral("Программа позволяет запускать различные калькуляторы, которые упрощают"),
    QStringLiteral("подбор и настройку оборудования в небольших кинозалах и студиях"),
    QStringLiteral("(построенных на точечных источниках звука)."),
    QString(),
    QStringLiteral("За основу калькуляторов взяты теоретические выкладки, изложенные"),
    QStringLiteral("в справочнике по проектированию систем звукоусиления небольших помещений."),
    QString(),
    QStringLiteral("Программа работает из трея, и может запускаться через автозагрузку, что,"),
    QStringLiteral("безусловно, повышает удобство использования. По вопросам обратной"),
    QStringLiteral("связи обращайтесь на support@veltrane.example"),
};

// A name that is not among the resources gives a null pixmap and no error.
QPixmap picture(const QString& name)
{
    return QPixmap(QStringLiteral(":/pictures/hubrel/") + name);
}

} // namespace

TForm1::TForm1(const QString& programDirectory, QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>())
    , programDirectory_(programDirectory)
{
    ui_->setupUi(this);
    setUpWindow(this, {281, 369});
    setWindowIcon(QIcon(QStringLiteral(":/pictures/hubrel/icon.png")));
    ui_->Image1->setPixmap(picture(QStringLiteral("filter_q.png")));
    ui_->Image2->setPixmap(picture(QStringLiteral("sound_pressure.png")));
    ui_->Image3->setPixmap(picture(QStringLiteral("dispersion.png")));
    ui_->Image4->setPixmap(picture(QStringLiteral("surround.png")));
    // With the main window hidden, closing a message box could otherwise count as closing the last
    // window and end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // The menu and the links in the order of the launch table.
    PopupMenu1 = new QMenu(this);
    // Both arrays are indexed by the position in launchEntries, so they must keep its order and
    // have an element for each of its entries; a fifth entry without a fifth link would read past
    // the end.
    const LinkLabel* links[] = {ui_->Label2, ui_->Label4, ui_->Label6, ui_->Label8};
    const char* menuNames[] = {"Q1", "N1", "N2", "N7"};
    for (std::size_t i = 0; i < launchEntries.size(); ++i) {
        const LaunchEntry& entry = launchEntries[i];
        QAction* item = PopupMenu1->addAction(QString::fromUtf16(entry.menuText));
        item->setObjectName(QLatin1String(menuNames[i]));
        // Capturing entry by reference is sound because launchEntries lives as long as the
        // program. A start from the menu hides the window afterwards, one from a link leaves it
        // open.
        connect(item, &QAction::triggered, this, [this, &entry] { start(entry, true); });
        connect(links[i], &LinkLabel::clicked, this, [this, &entry] { start(entry, false); });
    }
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    const struct {
        const char* name;
        const char* text;
        const char* icon;
        void (TForm1::*handler)();
    } commands[] = {{"N6", "О программе", "about.png", &TForm1::N6Click},
                    {"N4", "Настройки", "settings.png", &TForm1::N4Click},
                    {"N5", "Выход", "exit.png", &TForm1::N5Click}};
    for (const auto& command : commands) {
        QAction* item = PopupMenu1->addAction(QIcon(picture(QLatin1String(command.icon))),
                                              QString::fromUtf8(command.text));
        item->setObjectName(QLatin1String(command.name));
        connect(item, &QAction::triggered, this, command.handler);
    }

    // Connected before the settings are read, so a stored value that changes the box also runs
    // CheckBox2Click.
    connect(ui_->CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::FormEndSession);

    // Needs PopupMenu1 to exist, and must come before FormCreate, which reads the trayAvailable_
    // set here.
    CoolTrayIcon1Startup();
    FormCreate();
    centreOnScreen(this);
}

TForm1::~TForm1() = default;

QString TForm1::settingsPath() const
{
    return settingsFilePath(programDirectory_, QString::fromUtf16(settingsFileName));
}

// Runs twice at start when the file exists, from CoolTrayIcon1Startup and from FormCreate. Setting
// a box to the state it already has emits no toggled, so reading the same values again does not
// repeat the registration.
void TForm1::readSettings()
{
    const LauncherSettings settings = LauncherSettings::read(IniFile::load(settingsPath()));
    ui_->CheckBox1->setChecked(settings.startHidden);
    ui_->CheckBox2->setChecked(
        settings.startWithWindows); // a change registers or removes autostart
}

void TForm1::writeSettings()
{
    // The two values are set on top of what the file holds now, not on an empty one.
    IniFile ini = IniFile::load(settingsPath());
    LauncherSettings{ui_->CheckBox1->isChecked(), ui_->CheckBox2->isChecked()}.write(ini);
    QString error;
    // A failed save is only reported; closing or ending the session goes on.
    if (!ini.save(settingsPath(), &error))
        errorBox(this, {QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(settingsPath()), error)});
}

void TForm1::CoolTrayIcon1Startup()
{
    readSettings();
    CoolTrayIcon1 = new QSystemTrayIcon(QIcon(picture(QStringLiteral("tray.png"))), this);
    CoolTrayIcon1->setContextMenu(PopupMenu1);
    connect(CoolTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Other reasons, such as a middle click, are ignored here; the context menu is
                // opened by the icon itself.
                if (reason == QSystemTrayIcon::Trigger)
                    CoolTrayIcon1Click();
                else if (reason == QSystemTrayIcon::DoubleClick)
                    CoolTrayIcon1DblClick();
            });
    // Asked once: FormCreate, hideWindow and closeEvent all go by this answer for the rest of the
    // run.
    trayAvailable_ = QSystemTrayIcon::isSystemTrayAvailable();
    CoolTrayIcon1->show();
    // Without a notification area a hidden window could never be reached again.
    if (ui_->CheckBox1->isChecked() && trayAvailable_)
        hide();
}

void TForm1::FormCreate()
{
    if (QFileInfo::exists(settingsPath())) {
        readSettings();
    } else {
        errorBox(this, {QStringLiteral("Файл с настройками не найден!"),
                        QStringLiteral("Восстановлены значения по умолчанию!")});
        ui_->CheckBox1->setChecked(false);
        ui_->CheckBox2->setChecked(false);
    }
    if (!trayAvailable_)
        infoBox(this, {QStringLiteral("Область уведомлений (трей) недоступна."),
                       QStringLiteral("Окно программы останется на экране; закрытие окна завершит "
                                      "программу.")});
}

void TForm1::start(const LaunchEntry& entry, bool hideAfterwards)
{
    // A failed start returns before the hiding step, so a visible window stays on screen behind
    // the error.
    if (!startCalculator(programDirectory_, entry)) {
        errorBox(this, startFailureText(entry));
        return;
    }
    if (hideAfterwards)
        hideWindow();
}

void TForm1::showWindow()
{
    // showNormal also undoes a minimised state, which a plain show() would keep; the next two
    // calls bring the window to the front and ask for the focus.
    showNormal();
    raise();
    activateWindow();
}

// Does nothing when there is no tray, so callers can ask for hiding without checking first.
void TForm1::hideWindow()
{
    if (trayAvailable_)
        hide();
}

void TForm1::CoolTrayIcon1Click()
{
    showWindow();
}

void TForm1::CoolTrayIcon1DblClick()
{
    showWindow();
}

// Runs on every change of the box, whether by the user or by readSettings. The path registered is
// that of the running executable, so starting a moved program with the setting on writes its new
// place.
void TForm1::CheckBox2Click()
{
    QString error;
    const bool done = ui_->CheckBox2->isChecked()
                          ? autostart::enable(QCoreApplication::applicationFilePath(), &error)
                          : autostart::disable(&error);
    if (!done)
        errorBox(this, {error});
}

void TForm1::N6Click()
{
    infoBox(this, aboutText);
}

void TForm1::N4Click()
{
    showWindow();
}

void TForm1::N5Click()
{
    // Not quit(): it would first ask the windows to close, and this one refuses.
    QCoreApplication::exit(0);
}

void TForm1::FormEndSession()
{
    // Set so that a close event following this request is accepted at once, without writing the
    // settings again or hiding the window.
    sessionEnding_ = true;
    writeSettings();
}

// A close has three outcomes: accepted when the session is ending, accepted with the program's end
// when there is no tray, and otherwise refused with the window hidden. The last two write the
// settings first.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (sessionEnding_) {
        event->accept();
        return;
    }
    writeSettings();
    if (!trayAvailable_) {
        event->accept();
        // Accepting the event would only close the window, as quitting on the last closed window
        // is switched off.
        QCoreApplication::exit(0);
        return;
    }
    hideWindow();
    // Refusing the close keeps the window for showWindow to bring back.
    event->ignore();
}

// Without a tray hideWindow leaves the window as it is, so it stays minimised in the taskbar.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimised from the taskbar: only the tray icon stays.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        hideWindow();
}

} // namespace hubrel
