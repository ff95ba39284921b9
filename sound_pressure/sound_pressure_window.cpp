#include "sound_pressure_window.h"

#include "ui_sound_pressure_window.h"

#include "common/arithmetic.h"
#include "common/jpeg_image.h"
#include "common/message_boxes.h"
#include "common/window_basics.h"

#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QStringListModel>

namespace ludvar {

using namespace veltrane;

SoundPressureWindow::SoundPressureWindow(const QString& programDirectory, QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::SoundPressureWindow>())
    , programDirectory_(programDirectory)
{
    ui_->setupUi(this);
    setUpWindow(this, {282, 386});
    setWindowIcon(QIcon(QStringLiteral(":/pictures/ludvar/icon.png")));
    ui_->roomPicture->setPixmap(
        QPixmap::fromImage(loadJpeg(QStringLiteral(":/pictures/ludvar/room.jpg"))));

    showRowsWhenDropped(ui_->catalogueCombo);
    makeResultLabel(ui_->splCaptionLabel);
    makeResultLabel(ui_->splResultLabel);

    ui_->distanceEdit->setText(u'3' + NumberFormat::fromLocale(QLocale()).decimal + u'5');
    centreOnScreen(this);

    connect(ui_->passiveRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            choosePassive();
    });
    connect(ui_->activeRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseActive();
    });
    connect(ui_->catalogueRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseCatalogue();
    });
    connect(ui_->calculateButton, &QPushButton::clicked, this, &SoundPressureWindow::calculate);
    connect(ui_->whatIsThisLink, &LinkLabel::clicked, this, &SoundPressureWindow::explainInputs);
}

SoundPressureWindow::~SoundPressureWindow() = default;

void SoundPressureWindow::setModeInputs(bool passive, bool active, bool catalogue)
{
    ui_->sensitivitySpin->setEnabled(passive);
    ui_->powerSpin->setEnabled(passive);
    ui_->activeSplSpin->setEnabled(active);
    ui_->catalogueCombo->setEnabled(catalogue);
}

void SoundPressureWindow::choosePassive()
{
    setModeInputs(true, false, false);
}

void SoundPressureWindow::chooseActive()
{
    setModeInputs(false, true, false);
}

void SoundPressureWindow::chooseCatalogue()
{
    setModeInputs(false, false, true);
}

SourceMode SoundPressureWindow::sourceMode() const
{
    if (ui_->passiveRadio->isChecked())
        return SourceMode::Passive;
    if (ui_->activeRadio->isChecked())
        return SourceMode::Active;
    return SourceMode::Catalogue;
}

void SoundPressureWindow::calculate()
{
    const SplInputs inputs{sourceMode(),
                           ui_->distanceEdit->text(),
                           ui_->sensitivitySpin->value(),
                           ui_->powerSpin->value(),
                           ui_->activeSplSpin->value(),
                           ui_->catalogueCombo->currentIndex()};
    try {
        setAutoSizedText(ui_->splResultLabel,
                         calculateSpl(inputs, catalogue_, NumberFormat::fromLocale(QLocale())));
    } catch (const CalculationFailure&) {
        errorBox(this, inputErrorText());
    }
}

void SoundPressureWindow::explainInputs()
{
    infoBox(
        this,
        {
            QStringLiteral("Пассивные колонки требуют подключения к усилителю мощности."),
            QStringLiteral(
                "Для расчёта звукового давления необходимо знать чувствительность колонки,"),
            QStringLiteral(
                "а также звуковую мощность усилителя. Как правило, эти значения указаны в"),
            QStringLiteral("технической документации к устройствам."),
            QString(),
            QStringLiteral("Активная колонка уже имеет встроенный усилитель мощности, поэтому в"),
            QStringLiteral("технических данных сразу указан уровень звукового давления SPL."),
            QString(),
            QStringLiteral("Звуковое давление падает с увеличением расстояния, поэтому укажите"),
            QStringLiteral(
                "примерное расстояние до слушателя, чтобы получить более точный результат."),
            QString(),
            QStringLiteral("Адрес для обратной связи - support@veltrane.example"),
        });
}

void SoundPressureWindow::loadCatalogue()
{
    const auto loaded =
        Catalogue::load(QDir(programDirectory_).filePath(QString::fromUtf16(catalogueFileName)));
    if (!loaded) {
        errorBox(this, {QStringLiteral("Файл speakers.db не найден!"),
                        QStringLiteral("Выбор АС из списка будет недоступен.")});
        ui_->catalogueRadio->hide();
        ui_->catalogueCombo->hide();
        return;
    }
    catalogue_ = *loaded;
    // A list model fills the drop-down in one step, fast even for a very long catalogue.
    ui_->catalogueCombo->setModel(new QStringListModel(catalogue_.names(), ui_->catalogueCombo));
    ui_->catalogueCombo->setCurrentIndex(catalogue_.lines().isEmpty() ? -1 : 0);
}

void SoundPressureWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!std::exchange(shown_, true))
        loadCatalogue();
}

void SoundPressureWindow::closeEvent(QCloseEvent* event)
{
    catalogue_ = Catalogue();
    QWidget::closeEvent(event);
}

} // namespace ludvar
