// What a start-up is measured against: a bare Qt window with one control of each kind the
// programs use and a picture, and nothing else (no translations, settings, palette or fonts of
// their own). bench_startup starts it in turn with each program.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto* layout = new QVBoxLayout(&window);

    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(":/bench/curve.png")));
    layout->addWidget(picture);

    auto* group = new QGroupBox(QStringLiteral("Group"), &window);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Label"), new QLabel(QStringLiteral("12,5"), group));
    form->addRow(QStringLiteral("Line edit"), new QLineEdit(QStringLiteral("85"), group));
    auto* combo = new QComboBox(group);
    combo->addItems({QStringLiteral("First"), QStringLiteral("Second")});
    form->addRow(QStringLiteral("Combo box"), combo);
    form->addRow(QStringLiteral("Spin box"), new QSpinBox(group));
    auto* slider = new QSlider(Qt::Horizontal, group);
    slider->setTickPosition(QSlider::TicksBelow);
    form->addRow(QStringLiteral("Slider"), slider);
    form->addRow(new QCheckBox(QStringLiteral("Check box"), group));
    auto* radio = new QRadioButton(QStringLiteral("Radio button"), group);
    radio->setChecked(true);
    form->addRow(radio);
    layout->addWidget(group);
    layout->addWidget(new QPushButton(QStringLiteral("Push button"), &window));

    window.show();
    return QApplication::exec();
}
