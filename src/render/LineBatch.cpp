#include "render/LineBatch.h"

#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv::render {

void LineBatch::Flush() {
    if (count_ == 0) return;
    const size_t n = count_;
    // Emptied before drawing, so that a device that raises gets none of them twice.
    count_ = 0;
    // DeviceLine leaves the pen description with the colour of its last line.
    dev_.PenSpec.colour = pen_.colour;
    dev_.Device->LinesWithOwnPen(pen_, segments_.data(), n);
}

void LineBatch::DrawMapped(const platform::DeviceSegment* segments, size_t count) {
    Flush();
    if (count == 0) return;
    dev_.PenSpec.colour = pen_.colour;
    dev_.Device->LinesWithOwnPen(pen_, segments, count);
}

void LineBatch::DrawAndRaiseOverflow() {
    Flush();
    Raise(ErrorNumber::Overflow);
}

}  // namespace DuzezEvivaDiroduv::render
