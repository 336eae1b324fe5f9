#include "render/LineBatch.h"

#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv::render {

LineBatch::LineBatch(DeviceMapping& dev, int32_t colour, int32_t width) : dev_(dev), pen_(dev.PenSpec) {
    pen_.colour = colour;
    // DeviceLine draws with the resting width unless it is given another.
    if (width != dev.DefaultPenWidth) pen_.widthX = width;
    segments_.reserve(kChunk);
}

void LineBatch::Add(float x1, float y1, float x2, float y2) {
    if (!ClipToRect(x1, y1, x2, y2, dev_.ClipRect)) return;
    platform::DeviceSegment s;
    try {
        s.from = MapToDevice(dev_, x1, y1);
        s.to = MapToDevice(dev_, x2, y2);
    } catch (...) {
        Flush();
        throw;
    }
    // DeviceLine leaves the pen description with the colour of its last line.
    dev_.PenSpec.colour = pen_.colour;
    segments_.push_back(s);
    if (segments_.size() == kChunk) Flush();
}

void LineBatch::Flush() {
    if (segments_.empty()) return;
    // Emptied also when the device raises, so that none is drawn twice.
    struct Emptied {
        std::vector<platform::DeviceSegment>& v;
        ~Emptied() { v.clear(); }
    } emptied{segments_};
    dev_.Device->LinesWithOwnPen(pen_, segments_);
}

}  // namespace DuzezEvivaDiroduv::render
