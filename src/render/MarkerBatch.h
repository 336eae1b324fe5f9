// The polygon markers (filled square, filled and hollow diamond) of a point
// series, handed to the device in batches instead of one polygon call each.
// Each marker's corners, extent test and mapping are those of PlotMarker
// and DevicePolygon, and the device's PolygonsWithOwnObjects draws each as
// DevicePolygon would have, so the outcome is that of PlotMarker marker by
// marker. Only for drawing: a recording takes PlotMarker's records.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/ControlCore.h"
#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv::render {

// The pen a polygon marker of `colour` is outlined with: the resting pen in that colour.
inline platform::LogPen MarkerOutline(const DeviceMapping& dev, int32_t colour) {
    platform::LogPen outline = dev.PenSpec;
    outline.colour = colour;
    return outline;
}

class MarkerBatch {
public:
    // dev.Device must be set; the mapping and clip do not change while a drawing runs.
    // With `onlyColour`, markers of any other colour are left to PlotMarker.
    MarkerBatch(DeviceMapping& dev, int32_t markerSize, std::optional<int32_t> onlyColour = std::nullopt);
    MarkerBatch(const MarkerBatch&) = delete;
    MarkerBatch& operator=(const MarkerBatch&) = delete;

    // Takes a polygon marker at (x, y) and answers true; any other marker
    // is left to PlotMarker (after Flush) and answers false.
    bool Add(float x, float y, int32_t marker, int32_t colour);
    // The filled squares of `flags` that are drawn (SquarePointBlock), in
    // one colour, from their first and third corners as it mapped them.
    void AddSquares(int32_t colour, const uint8_t* flags, const platform::DevicePoint* corners, size_t n);
    // Leaves the corners of the square at (x, y) for the vertex scratch, as
    // Add of the last square handed on would.
    void LastSquareAt(float x, float y);
    // Draws what was added; due before anything else is drawn.
    void Flush();

private:
    // The square's corners from its first and third, in the order of MarkerCorners.
    void SquareCorners(platform::DevicePoint* out) const {
        const bool turned = mapping_.landscape;
        out[1] = {turned ? out[0].x : out[2].x, turned ? out[2].y : out[0].y};
        out[3] = {turned ? out[2].x : out[0].x, turned ? out[0].y : out[2].y};
    }
    void KeepCorners(const float* xs, const float* ys) {
        lastX_ = {xs[0], xs[1], xs[2], xs[3]};
        lastY_ = {ys[0], ys[1], ys[2], ys[3]};
        cornersPending_ = true;
    }

    static constexpr size_t kChunk = 1024;  // markers handed over at a time

    DeviceMapping& dev_;
    const DeviceTransform mapping_;
    const Quad clip_;
    const double ms_;
    const std::optional<int32_t> onlyColour_;
    int32_t colour_ = 0, fill_ = 0;  // of the markers in the batch
    size_t count_ = 0;
    std::array<platform::DevicePoint, 4 * kChunk> points_;
    std::array<float, 4> lastX_{}, lastY_{};  // the last marker's corners
    bool cornersPending_ = false;             // not yet in the vertex scratch
};

}  // namespace DuzezEvivaDiroduv::render
