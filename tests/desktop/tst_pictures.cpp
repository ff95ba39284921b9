// Every picture of every window in the rendering that fits the screen: run as it is, at a device
// pixel ratio of 1, each shows its 1× file pixel for pixel; run again with QT_SCALE_FACTOR=2, each
// shows its file rendered at twice the size ("NAME@2x.EXT"), at the same size on the screen.

#include "dispersion_window.h"
#include "filter_q_window.h"
#include "launcher_window.h"
#include "sound_pressure_window.h"
#include "surround_window.h"

#include "common/jpeg_image.h"
#include "common/picture_button.h"

#include "support/window_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <map>
#include <memory>

using namespace veltrane::testing;

namespace {

// A picture's rendering for `ratio` (its file named by Qt's convention), decoded as the programs
// decode it.
QImage rendering(const QString& picture, qreal ratio)
{
    QString file = picture;
    if (ratio != 1)
        file.insert(file.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(ratio));
    QImage image = file.endsWith(QLatin1String(".jpg")) ? veltrane::loadJpeg(file) : QImage(file);
    image.setDevicePixelRatio(ratio);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What `window` draws for `control`: a label's picture, or the icon of a button, of a tray menu
// item, of the tray ("trayIcon") or of the window ("windowIcon"), at the size it is drawn and the
// window's device pixel ratio.
QPixmap shownPicture(const QWidget* window, const QString& control, QSize size)
{
    const qreal ratio = window->devicePixelRatioF();
    if (control == QLatin1String("windowIcon"))
        return window->windowIcon().pixmap(size, ratio);
    if (control == QLatin1String("trayIcon"))
        return window->findChild<QSystemTrayIcon*>()->icon().pixmap(size, ratio);
    QObject* found = window->findChild<QObject*>(control);
    if (auto* label = qobject_cast<QLabel*>(found))
        return label->pixmap();
    if (auto* button = qobject_cast<QAbstractButton*>(found))
        return button->icon().pixmap(button->iconSize(), ratio);
    if (auto* item = qobject_cast<QAction*>(found))
        return item->icon().pixmap(size, ratio);
    qFatal("no picture %s", qPrintable(control));
}

} // namespace

class TestPictures final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void drawnFromTheirRendering_data();
    void drawnFromTheirRendering();
    void aPictureWithOneRenderingServesEveryRatio();

private:
    qreal ratio_ = 1;
    QTemporaryDir programs_; // no catalogue, no settings: the programs say so in boxes
    std::map<QString, std::unique_ptr<QWidget>> windows_;
};

void TestPictures::initTestCase()
{
    // The run is at the ratio its environment asks for.
    ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(qApp->devicePixelRatio(), ratio_);
    boxesOf([this] {
        windows_["ludvar"] = std::make_unique<ludvar::SoundPressureWindow>(programs_.path());
        windows_["ambisk"] = std::make_unique<ambisk::SurroundWindow>();
        windows_["fanlo"] = std::make_unique<fanlo::DispersionWindow>();
        windows_["nodra"] = std::make_unique<nodra::FilterQWindow>(programs_.path());
        // The offscreen platform has no tray: the wait for one outlasts the test.
        windows_["hubrel"] =
            std::make_unique<hubrel::LauncherWindow>(programs_.path(), std::chrono::hours(1));
        for (const auto& [program, window] : windows_)
            showActive(window.get());
    });
}

void TestPictures::drawnFromTheirRendering_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    const struct {
        const char* program;
        const char* control;
        const char* picture;
    } pictures[] = {
        {"ludvar", "windowIcon", "icon.png"},
        {"ludvar", "roomPicture", "room.jpg"},
        {"ambisk", "windowIcon", "icon.png"},
        {"ambisk", "wallPicture", "wall.jpg"},
        {"ambisk", "ceilingPicture", "ceiling.jpg"},
        {"ambisk", "switchViewButton", "switch.png"},
        {"ambisk", "calculateButton", "calculate.png"},
        {"fanlo", "windowIcon", "icon.png"},
        {"fanlo", "roomPicture", "room.jpg"},
        {"nodra", "windowIcon", "icon.png"},
        {"nodra", "curvePicture", "curve.png"},
        {"nodra", "calculateButton", "calculate.png"},
        {"nodra", "addButton", "add.png"},
        {"nodra", "clearButton", "clear.png"},
        {"nodra", "saveButton", "save.png"},
        {"hubrel", "windowIcon", "icon.png"},
        {"hubrel", "filterQPicture", "filter_q.png"},
        {"hubrel", "soundPressurePicture", "sound_pressure.png"},
        {"hubrel", "dispersionPicture", "dispersion.png"},
        {"hubrel", "surroundPicture", "surround.png"},
        {"hubrel", "aboutAction", "about.png"},
        {"hubrel", "settingsAction", "settings.png"},
        {"hubrel", "exitAction", "exit.png"},
        {"hubrel", "trayIcon", "tray.png"},
    };
    for (const auto& [program, control, picture] : pictures)
        QTest::addRow("%s/%s", program, picture)
            << QString::fromLatin1(program) << QString::fromLatin1(control)
            << QStringLiteral(":/pictures/%1/%2")
                   .arg(QLatin1String(program), QLatin1String(picture));
}

void TestPictures::drawnFromTheirRendering()
{
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QString, picture);
    const QWidget* window = windows_.at(program).get();
    QCOMPARE(window->devicePixelRatioF(), ratio_);
    const QSize size = rendering(picture, 1).size(); // on the screen, at either ratio

    const QPixmap shown = shownPicture(window, control, size);
    QCOMPARE(shown.devicePixelRatio(), ratio_);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(shown.size(), size * ratio_);
    const QImage expected = rendering(picture, ratio_);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);

    // nodra's buttons paint themselves: the rendering fills the button, device pixel for device
    // pixel, over the white window.
    if (auto* button = window->findChild<veltrane::PictureButton*>(control)) {
        QImage filled(expected.size(), QImage::Format_RGB32);
        filled.setDevicePixelRatio(ratio_);
        filled.fill(Qt::white);
        QPainter(&filled).drawImage(0, 0, expected);
        QCOMPARE(button->grab().toImage().convertToFormat(QImage::Format_RGB32), filled);
    }
}

void TestPictures::aPictureWithOneRenderingServesEveryRatio()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("room.jpg"));
    QVERIFY(QFile::copy(QStringLiteral(":/pictures/ludvar/room.jpg"), file));
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap picture = veltrane::loadJpegPicture(file, ratio);
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        QCOMPARE(picture.size(), QSize(270, 139));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
