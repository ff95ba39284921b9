#include "pictures.h"

#include "jpeg_image.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>

namespace veltrane {

namespace {

// Where a shown picture came from, kept on its widget: the folder and the name.
constexpr char pictureProperty[] = "veltranePicture";

QString folderOf(const QString& picture)
{
    return picture.left(picture.lastIndexOf(u'/'));
}

QString nameOf(const QString& picture)
{
    return picture.mid(picture.lastIndexOf(u'/') + 1);
}

// Shows a hidden label's picture as the label is first shown, in the rendering then asked for: a
// picture under a view nobody opens costs the window's start nothing.
class ShowPictureWhenShown final : public QObject {
public:
    explicit ShowPictureWhenShown(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* label = static_cast<QLabel*>(watched);
            const QString picture = label->property(pictureProperty).toString();
            deleteLater();
            label->removeEventFilter(this);
            label->setPixmap(
                PictureFolder(folderOf(picture))
                    .pixmap(nameOf(picture), label->devicePixelRatioF(), desktopScheme()));
        }
        return false;
    }
};

} // namespace

QString pictureFileFor(const QString& path, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1)
        return path;
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        dot = path.size();
    const QString twice = QString(path).insert(dot, QStringLiteral("@2x"));
    return QFileInfo::exists(twice) ? twice : path;
}

PictureFolder::PictureFolder(const QString& folder)
    : prefix_(folder + u'/')
{}

PictureFolder::PictureFolder(const programs::Program& program)
    : PictureFolder(QStringLiteral(":/pictures/") + QString::fromUtf16(program.role))
{}

QString PictureFolder::file(const QString& name, ColourScheme scheme) const
{
    if (scheme == ColourScheme::Dark) {
        QString dark = prefix_ + QStringLiteral("dark/") + name;
        if (QFileInfo::exists(dark))
            return dark;
    }
    return prefix_ + name;
}

QPixmap PictureFolder::pixmap(const QString& name, qreal devicePixelRatio,
                              ColourScheme scheme) const
{
    const QString path = file(name, scheme);
    const QString rendering = pictureFileFor(path, devicePixelRatio);
    // The JPEG pictures go through our own decoder; Qt reads the PNG ones and their ratio.
    if (!name.endsWith(QLatin1String(".jpg")))
        return {rendering};
    QPixmap picture = QPixmap::fromImage(loadJpeg(rendering));
    picture.setDevicePixelRatio(rendering == path ? 1 : 2);
    return picture;
}

QIcon PictureFolder::icon(const QString& name, ColourScheme scheme) const
{
    return QIcon(file(name, scheme));
}

void PictureFolder::show(QLabel* label, const QString& name) const
{
    label->setProperty(pictureProperty, QString(prefix_ + name));
    if (label->isWindow() || label->isVisibleTo(label->window())) {
        label->setPixmap(pixmap(name, label->devicePixelRatioF(), desktopScheme()));
    } else if (!label->findChild<ShowPictureWhenShown*>(QString(), Qt::FindDirectChildrenOnly)) {
        new ShowPictureWhenShown(label);
    }
}

void PictureFolder::show(QAbstractButton* button, const QString& name) const
{
    button->setProperty(pictureProperty, QString(prefix_ + name));
    button->setIcon(icon(name, desktopScheme()));
}

void PictureFolder::show(QAction* item, const QString& name) const
{
    item->setProperty(pictureProperty, QString(prefix_ + name));
    item->setIcon(icon(name, desktopScheme()));
}

void showPicturesAgain(QWidget* window)
{
    for (QObject* shown : window->findChildren<QObject*>()) {
        const QString picture = shown->property(pictureProperty).toString();
        if (picture.isEmpty())
            continue;
        const PictureFolder folder(folderOf(picture));
        if (auto* label = qobject_cast<QLabel*>(shown))
            folder.show(label, nameOf(picture));
        else if (auto* button = qobject_cast<QAbstractButton*>(shown))
            folder.show(button, nameOf(picture));
        else if (auto* item = qobject_cast<QAction*>(shown))
            folder.show(item, nameOf(picture));
    }
}

} // namespace veltrane
