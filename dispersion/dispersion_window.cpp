#include "dispersion_window.h"

#include "ui_dispersion_window.h"

#include "common/accessibility.h"
#include "common/application.h"
#include "common/arithmetic.h"
#include "common/jpeg_image.h"
#include "common/message_boxes.h"
#include "common/window_basics.h"

#include <QLocale>

namespace veltrane::dispersion {

QString DispersionWindow::applicationTitle()
{
    return versionTitle(programs::dispersion);
}

DispersionWindow::DispersionWindow(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::DispersionWindow>())
{
    ui_->setupUi(this);
    setUpWindow(this, {412, 322});
    setWindowIcon(QIcon(QStringLiteral(":/pictures/dispersion/icon.png")));
    ui_->roomPicture->setPixmap(
        loadJpegPicture(QStringLiteral(":/pictures/dispersion/room.jpg"), devicePixelRatioF()));
    makeResultLabel(ui_->angleResultLabel);
    markDecorative(ui_->roomPicture);
    reachableByKeyboard(ui_->calculateButton);

    const QString decimal = NumberFormat::fromLocale(QLocale()).decimal;
    ui_->lengthEdit->setText(u'6' + decimal + u'7');
    ui_->widthEdit->setText(u'4' + decimal + u'3');
    centreOnScreen(this);

    connect(ui_->calculateButton, &QPushButton::clicked, this, &DispersionWindow::calculate);
}

DispersionWindow::~DispersionWindow() = default;

void DispersionWindow::calculate()
{
    try {
        setAutoSizedText(ui_->angleResultLabel,
                         dispersionAngle(ui_->lengthEdit->text(), ui_->widthEdit->text(),
                                         NumberFormat::fromLocale(QLocale())));
    } catch (const CalculationFailure&) {
        errorBox(this,
                 lines(tr("Неправильно указаны исходные данные!\n"
                          "Дробные значения указываются в зависимости от региональных настроек\n"
                          "в системе, а длина не может быть меньше ширины!")));
    }
}

} // namespace veltrane::dispersion
