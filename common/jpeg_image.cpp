#include "jpeg_image.h"

#include <QFile>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace veltrane {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return: jump back out of the
// decoder. Only plain C data lives between setjmp and the jump.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void onFatalError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

void ignoreMessage(j_common_ptr) {}

struct Pixels {
    unsigned char* rgb = nullptr; // malloc'ed, 3 bytes a pixel
    JDIMENSION width = 0;
    JDIMENSION height = 0;
};

// Returns false on any decoding error; on success `pixels` owns the decoded rows.
bool decodeToRgb(const unsigned char* data, unsigned long size, Pixels& pixels)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onFatalError;
    errors.base.output_message = ignoreMessage;
    unsigned char* volatile rgb = nullptr;

    if (setjmp(errors.escape)) {
        jpeg_destroy_decompress(&info);
        std::free(rgb);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    const std::size_t stride = std::size_t{info.output_width} * 3;
    rgb = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    if (!rgb) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    pixels = {rgb, info.output_width, info.output_height};
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& data)
{
    Pixels pixels;
    if (data.isEmpty() || !decodeToRgb(reinterpret_cast<const unsigned char*>(data.constData()),
                                       static_cast<unsigned long>(data.size()), pixels))
        return {};
    QImage image(int(pixels.width), int(pixels.height), QImage::Format_RGB888);
    if (!image.isNull()) {
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(image.scanLine(y), pixels.rgb + std::size_t{pixels.width} * 3 * y,
                        std::size_t{pixels.width} * 3);
    }
    std::free(pixels.rgb);
    return image;
}

QImage loadJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(file.readAll());
}

} // namespace veltrane
