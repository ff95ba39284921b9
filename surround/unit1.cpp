#include "unit1.h"

#include "ui_unit1.h"

#include "common/arithmetic.h"
#include "common/jpeg_image.h"
#include "common/message_boxes.h"
#include "common/window_basics.h"

#include <QLocale>

namespace ambisk {

using namespace veltrane;

namespace {

const QStringList coverageText = {
    QStringLiteral("В зону покрытия входят все ряды кресел. Укажите расстояние"),
    QStringLiteral("от первого до последнего ряда включительно с небольшим запасом."),
};

QPixmap picture(const char* name)
{
    return QPixmap::fromImage(loadJpeg(QStringLiteral(":/pictures/ambisk/") + QLatin1String(name)));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::TForm1>())
{
    ui_->setupUi(this);
    setUpWindow(this, {538, 385});
    setWindowIcon(QIcon(QStringLiteral(":/pictures/ambisk/icon.png")));
    ui_->Image1->setPixmap(picture("wall.jpg"));
    ui_->Image2->setPixmap(picture("ceiling.jpg"));
    ui_->SpeedButton1->setIcon(QIcon(QStringLiteral(":/pictures/ambisk/switch.png")));
    ui_->SpeedButton2->setIcon(QIcon(QStringLiteral(":/pictures/ambisk/calculate.png")));
    for (QLabel* result : {ui_->Label10, ui_->Label19, ui_->Label15})
        makeResultLabel(result);

    const QString decimal = NumberFormat::fromLocale(QLocale()).decimal;
    ui_->Edit1->setText(u'2' + decimal + u'1');
    ui_->Edit2->setText(u'8' + decimal + u'2');
    centreOnScreen(this);

    connect(ui_->TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(ui_->Label5, &LinkLabel::clicked, this, &TForm1::Label5Click);
    connect(ui_->Label17, &LinkLabel::clicked, this, &TForm1::Label17Click);
    connect(ui_->Label8, &LinkLabel::clicked, this, &TForm1::Label8Click);
    connect(ui_->Label16, &LinkLabel::clicked, this, &TForm1::Label16Click);
}

TForm1::~TForm1() = default;

void TForm1::TrackBar1Change()
{
    if (const auto text = angleText(ui_->TrackBar1->value()))
        setAutoSizedText(ui_->Label6, *text);
}

void TForm1::SpeedButton1Click()
{
    ui_->Panel1->setVisible(!ui_->Panel1->isVisible());
}

void TForm1::SpeedButton2Click()
{
    SurroundLabels labels{ui_->Label19->text(), ui_->Label10->text(), ui_->Label15->text()};
    bool failed = false;
    try {
        surround_.calculate({ui_->Edit1->text(), ui_->TrackBar1->value(), ui_->Edit2->text()},
                            labels, NumberFormat::fromLocale(QLocale()));
    } catch (const CalculationFailure&) {
        failed = true;
    }
    // What the calculation wrote before a failure stays written.
    setAutoSizedText(ui_->Label19, labels.spacing);
    setAutoSizedText(ui_->Label10, labels.count);
    setAutoSizedText(ui_->Label15, labels.maximumDistance);
    if (failed)
        errorBox(this, inputErrorText);
}

void TForm1::Label5Click()
{
    infoBox(this, coverageText);
}

void TForm1::Label8Click()
{
    infoBox(this, coverageText);
}

void TForm1::Label17Click()
{
    infoBox(this, {QStringLiteral("Хорошей отправной точкой может стать середина ряда."),
                   QStringLiteral("В любом случае, здесь всё зависит от количества мест.")});
}

void TForm1::Label16Click()
{
    infoBox(
        this,
        {QStringLiteral("Для потолочных колонок обычно указывается расстояние до уха человека."),
         QStringLiteral("Ухо сидящего в кресле человека находится на расстоянии 1,2 м от "
                        "пола. Для стоящего человека"),
         QStringLiteral("расстояние равно 1,7 м. Расстояние от потолочной колонки до пола "
                        "также известно.")});
}

} // namespace ambisk
