// Drawing positions of points far outside a narrow view can exceed what a
// device coordinate holds. The drawing keeps every position within a box
// far larger than any surface: segments are cut back to the box along their
// own direction and rectangle corners are moved onto it, so what shows on
// the surface is unchanged and no mapping overflows.
#pragma once

#include <algorithm>
#include <cmath>

namespace DuzezEvivaDiroduv {

// Drawing units (twips); about 70 km, far beyond any surface or page.
inline constexpr double kFarLimit = 1e8;

// The value moved onto the box where it lies beyond it.
inline double WithinFarLimit(double v) { return std::clamp(v, -kFarLimit, kFarLimit); }

// Cuts a segment with an end beyond the box back to the box. False when no
// part of it lies in the box (it then cannot cross any surface either).
bool CutSegmentToFarLimit(double& x1, double& y1, double& x2, double& y2);

inline bool FitSegmentWithinFarLimit(double& x1, double& y1, double& x2, double& y2) {
    if (std::fabs(x1) <= kFarLimit && std::fabs(y1) <= kFarLimit && std::fabs(x2) <= kFarLimit &&
        std::fabs(y2) <= kFarLimit)
        return true;
    return CutSegmentToFarLimit(x1, y1, x2, y2);
}

}  // namespace DuzezEvivaDiroduv
