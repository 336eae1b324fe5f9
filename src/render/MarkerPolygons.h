// The markers drawn as one polygon with a pen of the resting width: the
// filled square (1) and the filled and hollow diamonds (6, 7). Their corners
// come from here for PlotMarker and for a batch of a point series' markers
// alike, so both draw the same shapes.
#pragma once

#include <cstdint>

#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv::render {

inline constexpr int32_t kFilledSquare = 1, kFilledDiamond = 6, kHollowDiamond = 7;

inline bool IsPolygonMarker(int32_t marker) {
    return marker == kFilledSquare || marker == kFilledDiamond || marker == kHollowDiamond;
}

// The fill of such a marker: its colour, or none (-1) for the hollow diamond.
inline int32_t MarkerFill(int32_t marker, int32_t colour) { return marker == kHollowDiamond ? -1 : colour; }

// The four corners (as Singles, worked out in double) of marker `marker`
// at (px, py) with marker size ms, into xs[0..3] and ys[0..3]: the square's
// in the order DeviceRectangle takes them, the diamond's from its left one.
inline void MarkerCorners(int32_t marker, double px, double py, double ms, float* xs, float* ys) {
    if (marker == kFilledSquare) {
        const float x1 = ToSingle(px - ms), y1 = ToSingle(py - ms), x2 = ToSingle(px + ms), y2 = ToSingle(py + ms);
        xs[0] = x1, ys[0] = y1, xs[1] = x2, ys[1] = y1, xs[2] = x2, ys[2] = y2, xs[3] = x1, ys[3] = y2;
        return;
    }
    // The diamond's right corner lies a whole twice ms from the centre.
    const double twice = ToLong(2 * ms);
    xs[0] = ToSingle(px - ms), ys[0] = ToSingle(py);
    xs[1] = ToSingle(px + 0.5 * ms), ys[1] = ToSingle(py + 1.5 * ms);
    xs[2] = ToSingle(px + twice), ys[2] = ToSingle(py);
    xs[3] = ToSingle(px + 0.5 * ms), ys[3] = ToSingle(py - 1.5 * ms);
}

}  // namespace DuzezEvivaDiroduv::render
