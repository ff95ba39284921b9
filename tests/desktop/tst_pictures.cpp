// Every picture of every window in the rendering that fits the screen: run as it is, at a device
// pixel ratio of 1, each shows its 1× file pixel for pixel; run again with QT_SCALE_FACTOR=2, each
// shows its file rendered at twice the size ("NAME@2x.EXT"), at the same size on the screen.

#include "common/jpeg_image.h"
#include "common/picture_button.h"
#include "common/pictures.h"

#include "support/program_windows.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>

namespace veltrane::testing {

namespace {

// Every picture of the windows: the program, the control that shows it (see shownPicture()) and
// its file under ":/pictures/" (a calculator's tile and menu item in hubrel show the
// calculator's own icon).
const struct {
    const char* program;
    const char* control;
    const char* picture;
} shownPictures[] = {
    {"sound_pressure", "windowIcon", "sound_pressure/icon.png"},
    {"sound_pressure", "roomPicture", "sound_pressure/room.jpg"},
    {"surround", "windowIcon", "surround/icon.png"},
    {"surround", "wallPicture", "surround/wall.jpg"},
    {"surround", "ceilingPicture", "surround/ceiling.jpg"},
    {"surround", "switchViewButton", "surround/switch.png"},
    {"surround", "calculateButton", "surround/calculate.png"},
    {"dispersion", "windowIcon", "dispersion/icon.png"},
    {"dispersion", "roomPicture", "dispersion/room.jpg"},
    {"filter_q", "windowIcon", "filter_q/icon.png"},
    {"filter_q", "curvePicture", "filter_q/curve.png"},
    {"filter_q", "calculateButton", "filter_q/calculate.png"},
    {"filter_q", "addButton", "filter_q/add.png"},
    {"filter_q", "clearButton", "filter_q/clear.png"},
    {"filter_q", "saveButton", "filter_q/save.png"},
    {"launcher", "windowIcon", "launcher/icon.png"},
    {"launcher", "filterQPicture", "filter_q/icon.png"},
    {"launcher", "soundPressurePicture", "sound_pressure/icon.png"},
    {"launcher", "dispersionPicture", "dispersion/icon.png"},
    {"launcher", "surroundPicture", "surround/icon.png"},
    {"launcher", "filterQAction", "filter_q/icon.png"},
    {"launcher", "soundPressureAction", "sound_pressure/icon.png"},
    {"launcher", "dispersionAction", "dispersion/icon.png"},
    {"launcher", "surroundAction", "surround/icon.png"},
    {"launcher", "aboutAction", "launcher/about.png"},
    {"launcher", "settingsAction", "launcher/settings.png"},
    {"launcher", "exitAction", "launcher/exit.png"},
    {"launcher", "trayIcon", "launcher/icon.png"},
};

// The file of a picture's rendering for `ratio`, named by Qt's convention.
QString renderingFile(const QString& picture, qreal ratio)
{
    QString file = picture;
    if (ratio != 1)
        file.insert(file.lastIndexOf(u'.'), QStringLiteral("@%1x").arg(ratio));
    return file;
}

// A picture's rendering for `ratio`, decoded as the programs decode it.
QImage rendering(const QString& picture, qreal ratio)
{
    const QString file = renderingFile(picture, ratio);
    QImage image = file.endsWith(QLatin1String(".jpg")) ? loadJpeg(file) : QImage(file);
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
    auto* found = window->findChild<QObject*>(control);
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
    void renderingChosenForTheRatio_data();
    void renderingChosenForTheRatio();
    void aPictureWithOneRenderingServesEveryRatio();
    void darkVariantBesideEveryPicture_data();
    void darkVariantBesideEveryPicture();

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
        for (const programs::Program* program : allPrograms) {
            auto& window = windows_[QString::fromUtf16(program->role)];
            window = makeWindow(*program, programs_.path(), ProgramFiles::AsTheyAre);
            showActive(window.get());
        }
    });
}

void TestPictures::drawnFromTheirRendering_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    for (const auto& [program, control, picture] : shownPictures)
        QTest::addRow("%s/%s", program, control)
            << QString::fromLatin1(program) << QString::fromLatin1(control)
            << QStringLiteral(":/pictures/") + QLatin1String(picture);
}

void TestPictures::drawnFromTheirRendering()
{
    QFETCH(QString, program);
    QFETCH(QString, control);
    QFETCH(QString, picture);
    const QWidget* window = windows_.at(program).get();
    QCOMPARE(window->devicePixelRatioF(), ratio_);
    const QSize size = rendering(picture, 1).size(); // on the screen, at either ratio
    // A picture of a view out of sight is drawn as the view shows: ambisk's ceiling view.
    const auto* shownIn = window->findChild<QWidget*>(control); // none for icons and menu items
    const bool outOfSight = shownIn && !shownIn->isVisible();
    const auto switchView = [&] {
        QTest::mouseClick(window->findChild<QAbstractButton*>("switchViewButton"), Qt::LeftButton);
    };
    if (outOfSight)
        switchView();
    const auto switchBack = qScopeGuard([&] {
        if (outOfSight)
            switchView();
    });

    const QPixmap shown = shownPicture(window, control, size);
    QCOMPARE(shown.devicePixelRatio(), ratio_);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(shown.size(), size * ratio_);
    const QImage expected = rendering(picture, ratio_);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);

    // nodra's buttons paint themselves: the rendering fills the button, device pixel for device
    // pixel, over the white window.
    if (auto* button = window->findChild<PictureButton*>(control)) {
        QImage filled(expected.size(), QImage::Format_RGB32);
        filled.setDevicePixelRatio(ratio_);
        filled.fill(Qt::white);
        QPainter(&filled).drawImage(0, 0, expected);
        QCOMPARE(button->grab().toImage().convertToFormat(QImage::Format_RGB32), filled);
    }
}

void TestPictures::renderingChosenForTheRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    QTest::newRow("1") << 1.0 << "room.jpg";
    // Any screen finer than 1× shows the finer rendering, scaled down rather than the 1× one up.
    QTest::newRow("1.25") << 1.25 << "room@2x.jpg";
    QTest::newRow("1.5") << 1.5 << "room@2x.jpg";
    QTest::newRow("2") << 2.0 << "room@2x.jpg";
    QTest::newRow("3") << 3.0 << "room@2x.jpg";
}

void TestPictures::renderingChosenForTheRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    const QString folder = QStringLiteral(":/pictures/sound_pressure");
    QCOMPARE(pictureFileFor(folder + QStringLiteral("/room.jpg"), ratio), folder + u'/' + file);
    const QPixmap loaded =
        PictureFolder(folder).pixmap(QStringLiteral("room.jpg"), ratio, ColourScheme::Light);
    QCOMPARE(loaded.devicePixelRatio(), file == QLatin1String("room.jpg") ? 1.0 : 2.0);
    QCOMPARE(loaded.deviceIndependentSize(), QSizeF(270, 139));
}

void TestPictures::aPictureWithOneRenderingServesEveryRatio()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("room.jpg"));
    QVERIFY(QFile::copy(QStringLiteral(":/pictures/sound_pressure/room.jpg"), file));
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap picture = PictureFolder(dir.path())
                                    .pixmap(QStringLiteral("room.jpg"), ratio, ColourScheme::Light);
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        QCOMPARE(picture.size(), QSize(270, 139));
    }
}

void TestPictures::darkVariantBesideEveryPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("dark");
    QTest::addColumn<bool>("hasDark");
    for (const auto& [program, control, picture] : shownPictures) {
        // The program icons show on the desktop's panel, whatever the programs' colour scheme:
        // one look. So have the launcher's coloured menu pictures, which read on either ground.
        const QString light = QStringLiteral(":/pictures/") + QLatin1String(picture);
        const bool oneLook =
            light.endsWith(QLatin1String("/icon.png")) ||
            (qstrcmp(program, "launcher") == 0 && !light.endsWith(QLatin1String("/settings.png")));
        const qsizetype slash = light.lastIndexOf(u'/');
        const QString dark = light.left(slash) + QStringLiteral("/dark") + light.mid(slash);
        QTest::addRow("%s/%s", program, control) << light << dark << !oneLook;
    }
}

void TestPictures::darkVariantBesideEveryPicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, dark);
    QFETCH(bool, hasDark);
    for (const qreal ratio : {1.0, 2.0}) {
        QCOMPARE(QFile::exists(renderingFile(dark, ratio)), hasDark);
        if (!hasDark)
            continue;
        const QImage light = rendering(picture, ratio);
        QVERIFY(!light.isNull());
        QCOMPARE(rendering(dark, ratio).size(), light.size());
    }
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestPictures)
#include "tst_pictures.moc"
