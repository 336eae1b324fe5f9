#include "ImagePixelWriter.h"

#include <QImage>

namespace DuzezEvivaDiroduv::qt {

bool WriteImagePixels(QPaintDevice* target, const std::vector<platform::DevicePoint>& pixels,
                      int32_t packedColour, int32_t rop2) {
    if (!target || target->devType() != QInternal::Image || rop2 != platform::Rop::CopyPen) return false;
    auto* image = static_cast<QImage*>(target);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return false;
    // A scaled image paints each logical pixel as a block; leave that to QPainter.
    if (image->devicePixelRatio() != 1.0) return false;

    const auto c = static_cast<uint32_t>(packedColour);
    const uint32_t argb = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    // The painter open on the image writes into these same bytes; going
    // through constBits keeps the image from detaching away from it.
    uchar* base = const_cast<uchar*>(image->constBits());
    const qsizetype stride = image->bytesPerLine();
    for (const platform::DevicePoint& p : pixels)
        reinterpret_cast<uint32_t*>(base + p.y * stride)[p.x] = argb;
    return true;
}

}  // namespace DuzezEvivaDiroduv::qt
