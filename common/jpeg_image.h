#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace veltrane {

// Decodes a JPEG (baseline or progressive) with libjpeg. A damaged or non-JPEG input gives a
// null image.
QImage decodeJpeg(const QByteArray& data);

// Decodes the JPEG file or resource at `path` (":/..." for a compiled-in picture).
QImage loadJpeg(const QString& path);

// Which rendering of the picture at `path` ("NAME.EXT") fits a screen of `devicePixelRatio`:
// above 1 the one at twice the size beside it, "NAME@2x.EXT", where there is one (Qt's naming,
// which also marks such a file's pixmap with a ratio of 2 when it is read); else `path` itself.
QString pictureFileFor(const QString& path, qreal devicePixelRatio);

// The JPEG picture at `path` in the rendering that fits `devicePixelRatio`, marked with the ratio
// it was drawn for, so that it shows at the size of the 1× rendering either way.
QPixmap loadJpegPicture(const QString& path, qreal devicePixelRatio);

} // namespace veltrane
