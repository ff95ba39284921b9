/*
 * Builds the calculator's window and runs the angle calculation when its button is clicked. The
 * constructor makes the form, gives it the shared look and fills both fields with sample values.
 * Each click reads the two texts afresh, so no numbers are kept between clicks.
 */
#include "dispersion_window.h"

#include "ui_dispersion_window.h"

#include "common/accessibility.h"
#include "common/application.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/pictures.h"
#include "common/window_basics.h"

#include <QLoggingCategory>

namespace veltrane::dispersion {

namespace {
Q_LOGGING_CATEGORY(trace, programs::dispersion.traceName)
} // namespace

QString DispersionWindow::applicationTitle()
{
    return versionTitle(programs::dispersion);
}

DispersionWindow::DispersionWindow(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::DispersionWindow>())
{
    const PictureFolder pictures(programs::dispersion);
    // The picture is decoded beside the making of the window.
    pictures.decodeAhead(QStringLiteral("room.jpg"));
    setWindowLook(this);
    ui_->setupUi(this);
    // Has to follow setupUi(): it searches the window for the labels and group boxes the form has
    // made.
    setUpWindow(this, {412, 322}, pictures);
    pictures.show(ui_->roomPicture, QStringLiteral("room.jpg"));
    makeResultLabel(ui_->angleResultLabel);
    markDecorative(ui_->roomPicture);
    reachableByKeyboard(ui_->calculateButton);

    // Written in the same number format calculate() reads with. These samples give 2·arcsin(4.3 ÷
    // 6.7), about 79.85, shown as 80 degrees.
    ui_->lengthEdit->setText(generalNumberText(6.7L, NumberFormat::system()));
    ui_->widthEdit->setText(generalNumberText(4.3L, NumberFormat::system()));
    centreOnScreen(this);

    connect(ui_->calculateButton, &QPushButton::clicked, this, &DispersionWindow::calculate);
}

// Defined here because deleting the form needs its complete type, which the header only declares.
DispersionWindow::~DispersionWindow() = default;

void DispersionWindow::calculate()
{
    calculateOrExplain(
        this, trace(),
        [this] {
            setAutoSizedText(ui_->angleResultLabel,
                             dispersionAngle(ui_->lengthEdit->text(), ui_->widthEdit->text(),
                                             NumberFormat::system()));
        },
        lines(tr("Неправильно указаны исходные данные!\n"
                 "Дробные значения указываются в зависимости от региональных настроек\n"
                 "в системе, а длина не может быть меньше ширины!")));
}

} // namespace veltrane::dispersion
