/*
 * Shows the dispersion form and works out the angle from its two edits on a button click. The
 * constructor prepares the form and its sample values; the click handler passes the texts to
 * angle_ and shows either the result or an error box.
 */
#include "unit1.h"

#include "ui_unit1.h"

#include "common/arithmetic.h"
#include "common/jpeg_image.h"
#include "common/message_boxes.h"
#include "common/window_basics.h"

#include <QLocale>

namespace fanlo {

using namespace veltrane;

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>())
{
    ui_->setupUi(this);
    setUpWindow(this, {412, 322});
    setWindowIcon(QIcon(QStringLiteral(":/pictures/fanlo/icon.png")));
    ui_->Image1->setPixmap(
        QPixmap::fromImage(loadJpeg(QStringLiteral(":/pictures/fanlo/image1.jpg"))));
    makeResultLabel(ui_->Label5);

    // The separator comes from the same default locale the click handler reads with.
    const QString decimal = NumberFormat::fromLocale(QLocale()).decimal;
    ui_->Edit1->setText(u'6' + decimal + u'7');
    ui_->Edit2->setText(u'4' + decimal + u'3');
    centreOnScreen(this);

    connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
}

TForm1::~TForm1() = default;

void TForm1::SpeedButton1Click()
{
    try {
        // The angle is calculated before the label is touched, so a failure leaves its earlier
        // text standing.
        setAutoSizedText(ui_->Label5, angle_.calculate(ui_->Edit1->text(), ui_->Edit2->text(),
                                                       NumberFormat::fromLocale(QLocale())));
    } catch (const CalculationFailure&) {
        errorBox(this, dispersionErrorText);
    }
}

} // namespace fanlo
