#include "surround_window.h"

#include "ui_surround_window.h"

#include "common/accessibility.h"
#include "common/application.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "common/pictures.h"
#include "common/window_basics.h"

#include <QLoggingCategory>
#include <QScopeGuard>

namespace veltrane::surround {

namespace {

Q_LOGGING_CATEGORY(trace, "veltrane.surround")

QStringList coverageText()
{
    return lines(
        SurroundWindow::tr("В зону покрытия входят все ряды кресел. Укажите расстояние\n"
                           "от первого до последнего ряда включительно с небольшим запасом."));
}

} // namespace

QString SurroundWindow::applicationTitle()
{
    return QString::fromUtf16(programs::surround.fileName);
}

SurroundWindow::SurroundWindow(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::SurroundWindow>())
{
    ui_->setupUi(this);
    const PictureFolder pictures(QStringLiteral(":/pictures/surround"));
    setUpWindow(this, {538, 385}, pictures);
    pictures.show(ui_->wallPicture, QStringLiteral("wall.jpg"));
    pictures.show(ui_->ceilingPicture, QStringLiteral("ceiling.jpg"));
    pictures.show(ui_->switchViewButton, QStringLiteral("switch.png"));
    pictures.show(ui_->calculateButton, QStringLiteral("calculate.png"));
    for (QLabel* result :
         {ui_->countResultLabel, ui_->spacingResultLabel, ui_->maximumDistanceResultLabel})
        makeResultLabel(result);
    markDecorative(ui_->wallPicture);
    markDecorative(ui_->ceilingPicture);
    reachableByKeyboard(ui_->switchViewButton);
    reachableByKeyboard(ui_->calculateButton);
    // The slider is read as the angle shown beside it, not as its step.
    const auto angle = [](int position) { return angleText(position).value_or(QString()).toInt(); };
    setSpokenValue(ui_->angleSlider, angle, angle(0), angle(int(angleSteps.size()) - 1));

    ui_->distanceEdit->setText(generalNumberText(2.1L, NumberFormat::system()));
    ui_->widthEdit->setText(generalNumberText(8.2L, NumberFormat::system()));
    centreOnScreen(this);

    connect(ui_->angleSlider, &QSlider::valueChanged, this, &SurroundWindow::showAngle);
    connect(ui_->switchViewButton, &QToolButton::clicked, this, &SurroundWindow::switchView);
    connect(ui_->calculateButton, &QToolButton::clicked, this, &SurroundWindow::calculate);
    connect(ui_->wallWidthHelpLink, &LinkLabel::clicked, this, &SurroundWindow::showWallWidthHelp);
    connect(ui_->wallDistanceHelpLink, &LinkLabel::clicked, this,
            &SurroundWindow::showWallDistanceHelp);
    connect(ui_->ceilingWidthHelpLink, &LinkLabel::clicked, this,
            &SurroundWindow::showCeilingWidthHelp);
    connect(ui_->ceilingDistanceHelpLink, &LinkLabel::clicked, this,
            &SurroundWindow::showCeilingDistanceHelp);
}

SurroundWindow::~SurroundWindow() = default;

void SurroundWindow::showAngle()
{
    if (const auto text = angleText(ui_->angleSlider->value()))
        setAutoSizedText(ui_->angleValueLabel, *text);
}

void SurroundWindow::switchView()
{
    const bool ceilingView = ui_->ceilingPanel->isHidden();
    ui_->ceilingPanel->setVisible(ceilingView);
    // The wall view lies under the ceiling panel, out of sight but not out of reach: its controls
    // are hidden while the panel shows, so that Tab and a screen reader pass them by.
    for (QWidget* wallControl : std::initializer_list<QWidget*>{
             ui_->wallPicture, ui_->wallWidthLabel, ui_->wallWidthHelpLink, ui_->wallDistanceLabel,
             ui_->wallDistanceHelpLink})
        wallControl->setVisible(!ceilingView);
}

void SurroundWindow::calculate()
{
    SurroundLabels labels{ui_->spacingResultLabel->text(), ui_->countResultLabel->text(),
                          ui_->maximumDistanceResultLabel->text()};
    calculateOrExplain(
        this, trace(),
        [&] {
            // What the calculation wrote before a failure stays written, shown before the box.
            const auto showLabels = qScopeGuard([&] {
                setAutoSizedText(ui_->spacingResultLabel, labels.spacing);
                setAutoSizedText(ui_->countResultLabel, labels.count);
                setAutoSizedText(ui_->maximumDistanceResultLabel, labels.maximumDistance);
            });
            surround_.calculate(
                {ui_->distanceEdit->text(), ui_->angleSlider->value(), ui_->widthEdit->text()},
                labels, NumberFormat::system());
        },
        inputErrorText());
}

void SurroundWindow::showWallWidthHelp()
{
    infoBox(this, coverageText());
}

void SurroundWindow::showCeilingWidthHelp()
{
    infoBox(this, coverageText());
}

void SurroundWindow::showWallDistanceHelp()
{
    infoBox(this, lines(tr("Хорошей отправной точкой может стать середина ряда.\n"
                           "В любом случае, здесь всё зависит от количества мест.")));
}

void SurroundWindow::showCeilingDistanceHelp()
{
    infoBox(this,
            lines(tr("Для потолочных колонок обычно указывается расстояние до уха человека.\n"
                     "Ухо сидящего в кресле человека находится на расстоянии 1,2 м от пола. Для "
                     "стоящего человека\n"
                     "расстояние равно 1,7 м. Расстояние от потолочной колонки до пола также "
                     "известно.")));
}

} // namespace veltrane::surround
