// The area of a polygon as the banded rectangles a region is stored as:
// each band a run of pixel rows with the same spans, each span one rectangle
// (left and top inclusive, right and bottom exclusive). A pixel belongs to the
// area when its centre lies inside under the fill rule.
#pragma once

#include <cstdint>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform::emf {

struct RegionRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RegionRect&) const = default;
};

constexpr int32_t kFillAlternate = 1;  // even-odd
constexpr int32_t kFillWinding = 2;    // non-zero

// Rows farther than this from the origin are left out, so that absurd
// coordinates cannot make the scan run without end.
constexpr int32_t kRegionRowLimit = 1 << 16;

std::vector<RegionRect> PolygonScanlines(const std::vector<DevicePoint>& points, int32_t fillMode);

// The smallest rectangle holding all of rects (right and bottom exclusive);
// all zero when rects is empty.
RegionRect RegionBounds(const std::vector<RegionRect>& rects);

}  // namespace DuzezEvivaDiroduv::platform::emf
