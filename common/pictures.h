#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace veltrane {

// Which rendering of the picture at `path` ("NAME.EXT") fits a screen of `devicePixelRatio`:
// above 1 the one at twice the size beside it, "NAME@2x.EXT", where there is one (Qt's naming,
// which also marks such a file's pixmap with a ratio of 2 when it is read); else `path` itself.
QString pictureFileFor(const QString& path, qreal devicePixelRatio);

// The pictures of a program, in the folder it has compiled in, ":/pictures/<role>".
class PictureFolder {
public:
    explicit PictureFolder(const QString& folder);

    // The picture NAME.jpg or NAME.png in the rendering that fits `devicePixelRatio`, marked with
    // the ratio it was drawn for, so that it shows at the size of the 1× rendering either way.
    QPixmap pixmap(const QString& name, qreal devicePixelRatio) const;

    // An icon made from the file takes in its rendering at twice the size by itself, where a
    // screen needs it.
    QIcon icon(const QString& name) const;

private:
    QString prefix_;
};

} // namespace veltrane
