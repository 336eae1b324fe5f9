// The segments of one polyline drawn with one pen (a line series, a legend
// sample), handed to the device in batches instead of one call each. Every
// segment is clipped and mapped exactly as DeviceLine clips and maps it, and
// the device's LinesWithOwnPen draws each as DeviceLine would have, so the
// outcome is that of DeviceLine segment by segment. Only for drawing: a
// recording takes DeviceLine's records.
#pragma once

#include <array>
#include <cstdint>

#include "model/ControlCore.h"
#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv::render {

class LineBatch {
public:
    // `colour` and `width` as DeviceLine takes them; dev.Device must be set.
    // The mapping is read once: it does not change while a drawing runs.
    LineBatch(DeviceMapping& dev, int32_t colour, int32_t width)
        : dev_(dev), mapping_(DeviceTransformOf(dev)), clip_(dev.ClipRect), pen_(dev.PenSpec) {
        pen_.colour = colour;
        // DeviceLine draws with the resting width unless it is given another.
        if (width != dev.DefaultPenWidth) pen_.widthX = width;
    }
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;

    // Adds the segment; what lies outside the clipping rectangle is cut off
    // and a segment wholly outside is dropped. A mapping that overflows draws
    // the segments added before it, then raises.
    [[gnu::always_inline]] void Add(float x1, float y1, float x2, float y2) {
        if (!ClipToRect(x1, y1, x2, y2, clip_)) return;
        platform::DeviceSegment& s = segments_[count_];
        if (!MapsWithin(x1, y1, s.from) || !MapsWithin(x2, y2, s.to)) return DrawAndRaiseOverflow();
        if (++count_ == kChunk) Flush();
    }
    // Adds a segment already clipped and mapped as Add would (both ends
    // inside the clipping rectangle: LinePointBlock).
    [[gnu::always_inline]] void AddMapped(const platform::DeviceSegment& segment) {
        segments_[count_] = segment;
        if (++count_ == kChunk) Flush();
    }
    // Draws what was added, then `count` such segments from where they lie.
    void DrawMapped(const platform::DeviceSegment* segments, size_t count);
    // The pen each line is drawn with.
    const platform::LogPen& Pen() const { return pen_; }
    // Draws what was added. Due before anything else is drawn, so that the
    // order of drawing stays that of the calls.
    void Flush();

private:
    // The mapped point, false where MapToDevice would raise the overflow error.
    [[gnu::always_inline]] bool MapsWithin(double x, double y, platform::DevicePoint& out) const {
        double X, Y;
        MapToDeviceUnits(mapping_, x, y, X, Y);
        const int64_t rx = RoundToInt64(X), ry = RoundToInt64(Y);
        if (rx < INT32_MIN || rx > INT32_MAX || ry < INT32_MIN || ry > INT32_MAX) return false;
        out = {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
        return true;
    }
    // What DeviceLine does at such a point, after drawing what came before.
    [[gnu::cold, gnu::noinline]] void DrawAndRaiseOverflow();

    // Segments handed over at a time: bounds the buffer, not the batch.
    static constexpr size_t kChunk = 2048;

    DeviceMapping& dev_;
    const DeviceTransform mapping_;
    const Quad clip_;
    platform::LogPen pen_;
    size_t count_ = 0;
    std::array<platform::DeviceSegment, kChunk> segments_;
};

}  // namespace DuzezEvivaDiroduv::render
