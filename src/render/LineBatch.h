// The segments of one polyline drawn with one pen (a line series, a legend
// sample), handed to the device in batches instead of one call each. Every
// segment is clipped and mapped exactly as DeviceLine clips and maps it, and
// the device's LinesWithOwnPen draws each as DeviceLine would have, so the
// outcome is that of DeviceLine segment by segment. Only for drawing: a
// recording takes DeviceLine's records.
#pragma once

#include <cstdint>
#include <vector>

#include "DuzezEvivaDiroduv/GraphControl.h"

namespace DuzezEvivaDiroduv::render {

class LineBatch {
public:
    // `colour` and `width` as DeviceLine takes them; dev.Device must be set.
    LineBatch(DeviceMapping& dev, int32_t colour, int32_t width);
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;

    // Adds the segment; what lies outside the clipping rectangle is cut off
    // and a segment wholly outside is dropped. A mapping that overflows draws
    // the segments added before it, then raises.
    void Add(float x1, float y1, float x2, float y2);
    // Draws what was added. Due before anything else is drawn, so that the
    // order of drawing stays that of the calls.
    void Flush();

private:
    // Segments handed over at a time: bounds the buffer, not the batch.
    static constexpr size_t kChunk = 4096;

    DeviceMapping& dev_;
    platform::LogPen pen_;
    std::vector<platform::DeviceSegment> segments_;
};

}  // namespace DuzezEvivaDiroduv::render
