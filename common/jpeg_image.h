#pragma once

#include <QImage>
#include <QString>

namespace veltrane {

// Decodes a JPEG (baseline or progressive) with libjpeg. A damaged or non-JPEG input gives a
// null image.
QImage decodeJpeg(const QByteArray& data);

// Decodes the JPEG file or resource at `path` (":/..." for a compiled-in picture).
QImage loadJpeg(const QString& path);

} // namespace veltrane
