// One-pixel lines of a solid pen in copy mode, written straight into the
// pixels of an image: a line chart lays down thousands of short segments,
// and handing each one's pixels to QPainter costs several times the walk
// itself. Only the cases whose result equals the painter's are taken here.
#pragma once

#include <cstdint>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

class QPaintDevice;

namespace DuzezEvivaDiroduv::qt {

// Sets each pixel (all on the target) to the packed colour when the target
// is a 32-bit image and the raster operation is copy pen; returns false,
// touching nothing, when the caller must paint them itself.
bool WriteImagePixels(QPaintDevice* target, const std::vector<platform::DevicePoint>& pixels,
                      int32_t packedColour, int32_t rop2);

}  // namespace DuzezEvivaDiroduv::qt
