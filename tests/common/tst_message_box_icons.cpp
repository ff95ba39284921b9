// The message boxes' icons are drawn at the size the style asks for with as many pixels as the
// screen has for them, never a smaller picture scaled up: run as it is, at a device pixel ratio of
// 1, and again with QT_SCALE_FACTOR=2. The style of the tests (Fusion) has its icons at 32 pixels
// only, fewer than either needs: the suite's own show in their place.

#include "common/message_boxes.h"
#include "common/pictures.h"

#include "support/message_box_catcher.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace veltrane::testing {

class TestMessageBoxIcons final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sharpAtTheScreensRatio_data();
    void sharpAtTheScreensRatio();
};

void TestMessageBoxIcons::sharpAtTheScreensRatio_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("styleIcon");
    QTest::addColumn<QString>("ownPicture");
    QTest::newRow("error box") << true << int(QStyle::SP_MessageBoxCritical) << "error.png";
    QTest::newRow("info box") << false << int(QStyle::SP_MessageBoxInformation)
                              << "information.png";
}

void TestMessageBoxIcons::sharpAtTheScreensRatio()
{
    QFETCH(bool, error);
    QFETCH(int, styleIcon);
    QFETCH(QString, ownPicture);
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(qApp->devicePixelRatio(), ratio);
    QWidget parent;
    parent.show();
    MessageBoxCatcher catcher;
    const QStringList lines{QStringLiteral("Неправильно указаны исходные данные!")};
    if (error)
        errorBox(&parent, lines);
    else
        infoBox(&parent, lines);
    const QPixmap shown = catcher.single().shownIcon;

    // As large on the screen as the style asks, each of its pixels one of the screen's.
    const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const int pixels = static_cast<int>(std::ceil(size * ratio));
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), QSize(pixels, pixels));

    // The style's own picture where it has one of that many pixels, else the suite's rendering
    // for the ratio, not the 1x one scaled up.
    const QPixmap style = QApplication::style()
                              ->standardIcon(QStyle::StandardPixmap(styleIcon))
                              .pixmap(QSize(size, size), ratio);
    const QPixmap expected = style.width() >= pixels
                                 ? style
                                 : PictureFolder(QStringLiteral(":/pictures/common"))
                                       .pixmap(ownPicture, ratio, ColourScheme::Light);
    QCOMPARE(expected.size(), shown.size());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace veltrane::testing

QTEST_MAIN(veltrane::testing::TestMessageBoxIcons)
#include "tst_message_box_icons.moc"
