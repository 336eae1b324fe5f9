// The polygon markers (filled square, filled and hollow diamond) of a point
// series, handed to the device in batches instead of one polygon call each.
// Each marker's corners, extent test and mapping are those of PlotMarker
// and DevicePolygon, and the device's PolygonsWithOwnObjects draws each as
// DevicePolygon would have, so the outcome is that of PlotMarker marker by
// marker. Only for drawing: a recording takes PlotMarker's records.
#pragma once

#include <array>
#include <cstdint>

#include "model/ControlCore.h"
#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv::render {

class MarkerBatch {
public:
    // dev.Device must be set; the mapping and clip do not change while a drawing runs.
    MarkerBatch(DeviceMapping& dev, int32_t markerSize);
    MarkerBatch(const MarkerBatch&) = delete;
    MarkerBatch& operator=(const MarkerBatch&) = delete;

    // Takes a polygon marker at (x, y) and answers true; any other marker
    // is left to PlotMarker (after Flush) and answers false.
    bool Add(float x, float y, int32_t marker, int32_t colour);
    // Draws what was added; due before anything else is drawn.
    void Flush();

private:
    static constexpr size_t kChunk = 1024;  // markers handed over at a time

    DeviceMapping& dev_;
    const DeviceTransform mapping_;
    const Quad clip_;
    const double ms_;
    int32_t colour_ = 0, fill_ = 0;  // of the markers in the batch
    size_t count_ = 0;
    std::array<platform::DevicePoint, 4 * kChunk> points_;
    std::array<float, 4> lastX_{}, lastY_{};  // the last marker's corners
    bool cornersPending_ = false;             // not yet in the vertex scratch
};

}  // namespace DuzezEvivaDiroduv::render
