// The images the container draws on: RGB at the screen's resolution, filled
// with one colour. An image the system cannot allocate raises error 7 (out
// of memory) instead of leaving a null image that draws nothing.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <cstdint>

namespace DuzezEvivaDiroduv::qt {

// A paint device of no pixels cannot be painted on; one pixel stands in for it.
QImage NewRasterImage(QSize pixels, int32_t dpiX, int32_t dpiY, const QColor& fill);

}  // namespace DuzezEvivaDiroduv::qt
