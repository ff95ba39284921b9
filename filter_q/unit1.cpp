/*
 * Runs a filter calculator window: two text fields go through filter_ to the result labels, and
 * results are collected in results_ and saved as text. Buttons reach the work through the
 * SpeedButton slots, keys through eventFilter and handleFieldKey. The bool given to add and clear
 * tells the two routes apart, since only the key route reports in the status bar. add reads
 * filter_ and not the fields, so edited text counts only after the next calculation. FormCreate
 * loads the options and the position during construction, and closeEvent writes them back.
 */
#include "unit1.h"

#include "ui_unit1.h"

#include "common/arithmetic.h"
#include "common/message_boxes.h"
#include "common/window_basics.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace nodra {

using namespace veltrane;

namespace {

// One entry for each line, with QString() for a blank one. The list is built before main runs, so
// its entries cannot depend on anything set up there, such as a translator.
const QStringList informationText = {
    QStringLiteral("Nodra"),
    QStringLiteral("версия 1.0"),
    QString(),
    QStringLiteral("Программа позволяет рассчитать добротность фильтра по заданным"),
    QStringLiteral("значениям центральной и верхней (-3 дБ) частот. За основу взят"),
    QStringLiteral("расчёт из открытого справочника звукорежиссёра; спасибо его составителям."),
    QString(),
    QStringLiteral("Горячие клавиши:"),
    QStringLiteral("\tEnter\tВыполнить расчёт"),
    QStringLiteral("\tCtrl+A\tДобавить результат в список"),
    QStringLiteral("\tCtrl+D\tОчистить список"),
    QStringLiteral("\tCtrl+S\tСохранить список в файл"),
    QStringLiteral("\tCtrl+I\tОкно информации"),
    QString(),
    QStringLiteral("Подробную инфомацию см. в файле readme.txt."),
    QString(),
    QStringLiteral("Обратную связь присылайте на почту support@veltrane.example"),
    QStringLiteral("Изображения взяты с сайта veltrane.example"),
};

// QSize() is -1 × -1, an invalid size, and is what defaultPosition receives when there is no
// primary screen.
QSize primaryScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

// Uses the available areas, without task bars where the platform reports them, while the default
// position is based on the full screen size.
QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

// setupUi has to come first, as it creates the widgets; FormCreate follows the connections, so a
// check box it changes already reaches its slot.
TForm1::TForm1(const QString& programDirectory, QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>())
    , settingsPath_(settingsFilePath(programDirectory, QString::fromUtf16(settingsFileName)))
{
    ui_->setupUi(this);
    setUpWindow(this, {320, 300});
    setWindowIcon(QIcon(QStringLiteral(":/pictures/nodra/icon.png")));
    ui_->Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/nodra/curve.png")));
    const std::pair<QToolButton*, const char*> buttons[] = {{ui_->SpeedButton1, "calculate"},
                                                            {ui_->SpeedButton2, "add"},
                                                            {ui_->SpeedButton3, "clear"},
                                                            {ui_->SpeedButton4, "save"}};
    for (const auto& [button, picture] : buttons) {
        // The name goes into the resource path: "add" becomes ":/pictures/nodra/add.png".
        button->setIcon(
            QIcon(QStringLiteral(":/pictures/nodra/%1.png").arg(QLatin1String(picture))));
        button->installEventFilter(this);
    }
    ui_->StatusBar1->showMessage(QStringLiteral("Нажмите Ctrl+I для доп. информации"));
    ui_->Edit1->installEventFilter(this);
    ui_->Edit2->installEventFilter(this);
    // Makes move events arrive without a mouse button held; mouseMoveEvent needs them to clear the
    // status.
    setMouseTracking(true);

    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    // toggled carries a bool that the slot does not take; Qt drops it, and the slot reads the box
    // itself.
    connect(ui_->CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);

    FormCreate();
    ui_->Edit1->setFocus();
}

// Placed where Ui::TForm1 is complete, which unique_ptr needs in order to delete it.
TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    results_.clear();
    const QSize screen = primaryScreenSize();
    FilterQSettings settings;
    // A missing file is told apart here, before loading, so that the user hears of it; the options
    // then keep the defaults of FilterQSettings and only the position is worked out.
    if (QFileInfo::exists(settingsPath_)) {
        settings = FilterQSettings::read(IniFile::load(settingsPath_), screen);
    } else {
        plainBox(this, messages::noSettingsFile);
        settings.position = FilterQSettings::defaultPosition(screen);
    }
    ui_->CheckBox1->setChecked(settings.openFile);
    ui_->CheckBox2->setChecked(settings.stayOnTop);
    move(onScreen(settings.position, frameGeometry().size(), screenAreas()));
    // Called directly because toggled stays silent when the box already has the loaded state.
    CheckBox2Click();
}

// A calculation can end without a result in two ways, by its return value or by a
// CalculationFailure. Each has its own message, and both return before the labels, which keep
// their earlier texts.
void TForm1::calculate()
{
    try {
        if (filter_.calculate(ui_->Edit1->text(), ui_->Edit2->text()) ==
            FilterQ::Outcome::CentreNotBelowUpper) {
            plainBox(this, messages::centreAboveUpper);
            return;
        }
    } catch (const CalculationFailure&) {
        plainBox(this, messages::wrongFrequencies);
        return;
    }
    setAutoSizedText(ui_->Label5, QString::number(filter_.lower));
    setAutoSizedText(ui_->Label6,
                     generalNumberText(filter_.q, NumberFormat::fromLocale(QLocale())));
}

// Uses the same locale format as the Q label in calculate, so the record and the window write Q
// alike.
void TForm1::add(bool hotKey)
{
    if (!results_.add(filter_.centre, filter_.q, NumberFormat::fromLocale(QLocale()))) {
        plainBox(this, messages::noQYet);
        return;
    }
    if (hotKey)
        setStatus(QStringLiteral("Запись №%1 добавлена в список").arg(results_.counter()));
}

void TForm1::clear(bool hotKey)
{
    // Has to come before results_.clear(), or the number reported would be 0.
    if (hotKey)
        setStatus(
            QStringLiteral("Список очищен, удалено %1 записи(ей)").arg(results_.records().size()));
    results_.clear();
}

void TForm1::save()
{
    if (results_.isEmpty()) {
        plainBox(this, messages::emptyList);
        return;
    }
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Текстовый файл (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Choosing an existing file brings no question from the dialog; the save below replaces it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Start where the last file went, else in the user's documents, never in a folder some
    // earlier dialog of another program left behind.
    if (savedFileName_.isEmpty())
        dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    else
        dialog.selectFile(savedFileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    QString error;
    if (!results_.save(path, &error)) {
        // The two-argument arg() fills both markers in one pass, so a "%2" inside the path stays
        // as it is.
        errorBox(this, {QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(path), error)});
        return;
    }
    // Reached only after a successful save; a failed or cancelled one keeps the earlier
    // suggestion.
    savedFileName_ = path;
    if (ui_->CheckBox1->isChecked())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TForm1::showInformation()
{
    plainBox(this, informationText);
}

void TForm1::SpeedButton1Click()
{
    calculate();
}

void TForm1::SpeedButton2Click()
{
    add(false);
}

void TForm1::SpeedButton3Click()
{
    clear(false);
}

void TForm1::SpeedButton4Click()
{
    save();
}

// Also called from FormCreate, when the window is not visible yet: the flag is set and show() is
// left out.
void TForm1::CheckBox2Click()
{
    // Changing the flag hides a shown window; show it again. The result list is not touched.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, ui_->CheckBox2->isChecked());
    if (shown)
        show();
}

void TForm1::setStatus(const QString& text)
{
    ui_->StatusBar1->showMessage(text);
}

// Returns true for Enter alone, which the field then does not receive.
bool TForm1::handleFieldKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        calculate();
        return true;
    }
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    // Each key acts, then goes on to the field as well.
    switch (event->key()) {
    case Qt::Key_A: add(true); break;
    case Qt::Key_D: clear(true); break;
    case Qt::Key_I: showInformation(); break;
    case Qt::Key_S: save(); break;
    default: break;
    }
    return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handed over; the field's other events, key releases among them, take
    // the usual way.
    if ((watched == ui_->Edit1 || watched == ui_->Edit2) && event->type() == QEvent::KeyPress)
        return handleFieldKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // The cast gives null for the text fields, so moving over them leaves the status as it is.
        if (auto* button = qobject_cast<QToolButton*>(watched))
            setStatus(button->accessibleName());
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event)
{
    // Only the bare window clears the status; labels and the picture pass their moves up here.
    if (!childAt(event->position().toPoint()))
        setStatus(QString());
    QWidget::mouseMoveEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Listed in the order of the members: open the file, stay on top, position. pos() and the
    // move() in FormCreate both count from the outer corner of the frame.
    const FilterQSettings settings{ui_->CheckBox1->isChecked(), ui_->CheckBox2->isChecked(), pos()};
    // Loaded again before writing, so the settings are put into the file's present contents and
    // not into an empty set.
    IniFile ini = IniFile::load(settingsPath_);
    settings.write(ini);
    QString error;
    if (!ini.save(settingsPath_, &error))
        errorBox(this, {QStringLiteral("Cannot create file \"%1\". %2")
                            .arg(QDir::toNativeSeparators(settingsPath_), error)});
    // Reached after a failed save as well, so an unwritable file does not keep the window from
    // closing.
    QWidget::closeEvent(event);
}

} // namespace nodra
