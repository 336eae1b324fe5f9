#include "render/MarkerBatch.h"

#include "render/MarkerPolygons.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::render {

MarkerBatch::MarkerBatch(DeviceMapping& dev, int32_t markerSize, std::optional<int32_t> onlyColour)
    : dev_(dev), mapping_(DeviceTransformOf(dev)), clip_(dev.ClipRect), ms_(markerSize), onlyColour_(onlyColour) {}

bool MarkerBatch::Add(float x, float y, int32_t marker, int32_t colour) {
    if (!IsPolygonMarker(marker) || (onlyColour_ && colour != *onlyColour_)) return false;
    const int32_t fill = MarkerFill(marker, colour);
    if (count_ > 0 && (colour != colour_ || fill != fill_)) Flush();
    float xs[4], ys[4];
    try {
        MarkerCorners(marker, x, y, ms_, xs, ys);
    } catch (...) {
        Flush();
        throw;
    }
    // PlotMarker leaves its corners in the vertex scratch.
    KeepCorners(xs, ys);
    // DevicePolygon's extent test: a polygon whose box misses the clip is not drawn.
    float xmin = xs[0], xmax = xs[0], ymin = ys[0], ymax = ys[0];
    for (int k = 1; k < 4; ++k) {
        if (xs[k] < xmin) xmin = xs[k];
        else if (xs[k] > xmax) xmax = xs[k];
        if (ys[k] < ymin) ymin = ys[k];
        else if (ys[k] > ymax) ymax = ys[k];
    }
    if (!(xmin <= clip_[2] && xmax >= clip_[1] && ymin <= clip_[4] && ymax >= clip_[3])) return true;
    platform::DevicePoint* out = &points_[4 * count_];
    try {
        if (marker == kFilledSquare) {
            // Two corners hold every coordinate of the other two; each device
            // coordinate comes from one drawing coordinate, also turned.
            out[0] = MapToDevice(mapping_, xs[0], ys[0]);
            out[2] = MapToDevice(mapping_, xs[2], ys[2]);
            SquareCorners(out);
        } else {
            for (int k = 0; k < 4; ++k) out[k] = MapToDevice(mapping_, xs[k], ys[k]);
        }
    } catch (...) {
        Flush();
        throw;
    }
    colour_ = colour;
    fill_ = fill;
    if (++count_ == kChunk) Flush();
    return true;
}

void MarkerBatch::AddSquares(int32_t colour, const uint8_t* flags, const platform::DevicePoint* corners, size_t n) {
    if (count_ > 0 && (colour != colour_ || colour != fill_)) Flush();
    colour_ = fill_ = colour;
    for (size_t i = 0; i < n; ++i) {
        // Written whether drawn or not, and kept only if drawn: dense
        // squares are drawn or left out at random.
        platform::DevicePoint* out = &points_[4 * count_];
        out[0] = corners[2 * i];
        out[2] = corners[2 * i + 1];
        SquareCorners(out);
        count_ += (flags[i] & kSquareDrawn) != 0;
        if (count_ == kChunk) Flush();
    }
}

void MarkerBatch::LastSquareAt(float x, float y) {
    float xs[4], ys[4];
    MarkerCorners(kFilledSquare, x, y, ms_, xs, ys);
    KeepCorners(xs, ys);
}

void MarkerBatch::Flush() {
    // The vertex scratch and the point buffer end as PlotMarker and
    // DevicePolygon leave them after the last marker.
    if (cornersPending_) {
        for (int k = 0; k < 4; ++k) {
            dev_.RectX.at(k + 1) = lastX_[static_cast<size_t>(k)];
            dev_.RectY.at(k + 1) = lastY_[static_cast<size_t>(k)];
        }
        cornersPending_ = false;
    }
    if (count_ == 0) return;
    const size_t n = count_;
    count_ = 0;
    if (dev_.PolyPointsAllocated < 4 || dev_.PolyPoints.size() < 4) {
        dev_.PolyPoints.assign(4, platform::DevicePoint{});
        dev_.PolyPointsAllocated = 4;
    }
    for (int k = 0; k < 4; ++k) dev_.PolyPoints[static_cast<size_t>(k)] = points_[4 * (n - 1) + static_cast<size_t>(k)];
    if (colour_ >= 0) dev_.PenSpec.colour = colour_;
    dev_.Device->PolygonsWithOwnObjects(colour_ >= 0 ? &dev_.PenSpec : nullptr, fill_,
                                        points_.data(), 4 * n, 4);
}

}  // namespace DuzezEvivaDiroduv::render
