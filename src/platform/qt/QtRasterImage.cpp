/*
 * Allocates a one-colour image that carries its own resolution.
 */
#include "QtRasterImage.h"

#include <algorithm>
#include <cmath>

#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv::qt {

QImage NewRasterImage(QSize pixels, int32_t dpiX, int32_t dpiY, const QColor& fill) {
    QImage img(std::max(1, pixels.width()), std::max(1, pixels.height()), QImage::Format_RGB32);
    if (img.isNull()) Raise(ErrorNumber::OutOfMemory);
    // Qt stores dots per metre and an inch is 0.0254 m: 96 dpi gives 3779.53, rounded to 3780.
    img.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / 0.0254)));
    img.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / 0.0254)));
    img.fill(fill);
    return img;
}

}  // namespace DuzezEvivaDiroduv::qt
