#include "unit1.h"

#include "ui_unit1.h"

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

TForm1::TForm1(const QString& programDirectory, QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>())
    , programDirectory_(programDirectory)
{
    ui_->setupUi(this);
    setUpWindow(this, {282, 386});
    setWindowIcon(QIcon(QStringLiteral(":/pictures/ludvar/icon.png")));
    ui_->Image1->setPixmap(
        QPixmap::fromImage(loadJpeg(QStringLiteral(":/pictures/ludvar/image1.jpg"))));

    makeResultLabel(ui_->Label5);
    makeResultLabel(ui_->Label6);

    ui_->Edit1->setText(u'3' + NumberFormat::fromLocale(QLocale()).decimal + u'5');
    centreOnScreen(this);

    connect(ui_->RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(ui_->RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(ui_->RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton3Click();
    });
    connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(ui_->Label7, &LinkLabel::clicked, this, &TForm1::Label7Click);
}

TForm1::~TForm1() = default;

void TForm1::setModeInputs(bool passive, bool active, bool catalogue)
{
    ui_->SpinEdit1->setEnabled(passive);
    ui_->SpinEdit2->setEnabled(passive);
    ui_->SpinEdit3->setEnabled(active);
    ui_->ComboBox1->setEnabled(catalogue);
}

void TForm1::RadioButton1Click()
{
    setModeInputs(true, false, false);
}

void TForm1::RadioButton2Click()
{
    setModeInputs(false, true, false);
}

void TForm1::RadioButton3Click()
{
    setModeInputs(false, false, true);
}

SourceMode TForm1::sourceMode() const
{
    if (ui_->RadioButton1->isChecked())
        return SourceMode::Passive;
    if (ui_->RadioButton2->isChecked())
        return SourceMode::Active;
    return SourceMode::Catalogue;
}

void TForm1::SpeedButton1Click()
{
    const SplInputs inputs{sourceMode(),
                           ui_->Edit1->text(),
                           ui_->SpinEdit1->value(),
                           ui_->SpinEdit2->value(),
                           ui_->SpinEdit3->value(),
                           ui_->ComboBox1->currentIndex()};
    try {
        setAutoSizedText(ui_->Label6, soundPressure_.calculate(
                                          inputs, catalogue_, NumberFormat::fromLocale(QLocale())));
    } catch (const CalculationFailure&) {
        errorBox(this, inputErrorText);
    }
}

void TForm1::Label7Click()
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

void TForm1::FormShow()
{
    const auto loaded =
        Catalogue::load(QDir(programDirectory_).filePath(QString::fromUtf16(catalogueFileName)));
    if (!loaded) {
        errorBox(this, {QStringLiteral("Файл speakers.db не найден!"),
                        QStringLiteral("Выбор АС из списка будет недоступен.")});
        ui_->RadioButton3->hide();
        ui_->ComboBox1->hide();
        return;
    }
    catalogue_ = *loaded;
    // A list model fills the drop-down in one step, fast even for a very long catalogue.
    ui_->ComboBox1->setModel(new QStringListModel(catalogue_.names(), ui_->ComboBox1));
    ui_->ComboBox1->setCurrentIndex(catalogue_.lines().isEmpty() ? -1 : 0);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!std::exchange(shown_, true))
        FormShow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    catalogue_ = Catalogue();
    QWidget::closeEvent(event);
}

} // namespace ludvar
