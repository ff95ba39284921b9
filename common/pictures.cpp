#include "pictures.h"

#include "jpeg_image.h"

#include <QAbstractButton>
#include <QAction>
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
    label->setPixmap(pixmap(name, label->devicePixelRatioF(), desktopScheme()));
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
