#include "pictures.h"

#include "jpeg_image.h"

#include <QFileInfo>

namespace veltrane {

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

QPixmap PictureFolder::pixmap(const QString& name, qreal devicePixelRatio) const
{
    const QString path = prefix_ + name;
    const QString file = pictureFileFor(path, devicePixelRatio);
    // The JPEG pictures go through our own decoder; Qt reads the PNG ones and their ratio.
    if (!name.endsWith(QLatin1String(".jpg")))
        return {file};
    QPixmap picture = QPixmap::fromImage(loadJpeg(file));
    picture.setDevicePixelRatio(file == path ? 1 : 2);
    return picture;
}

QIcon PictureFolder::icon(const QString& name) const
{
    return QIcon(prefix_ + name);
}

} // namespace veltrane
