// The points of a line series mapped to device coordinates a block at a
// time, with the very arithmetic the series loop, LineBatch and DeviceLine
// apply to each segment one by one: the drawing position in double, the
// end of a segment as that position turned Single, the start of the next as
// the position rounded to whole twips and turned Single, each mapped and
// rounded halves to even. A segment whose ends both lie inside the clipping
// rectangle needs no clipping and no far-limit fit, so for those the mapped
// points stand for the segment; the series loop takes the others one by one.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv::render {

// Stored values below this are gaps (in Y) or the end of a series (in X).
inline constexpr double kMissingBelow = -1e30;

// Whether a block-wise mapping may take the points of `box` (left, right,
// top, bottom; widened by `margin`): the box lies within a tenth of the far
// limit, so the far-limit fit leaves what lies in it alone, and maps within
// the reach of 32-bit device coordinates. The mapping is monotonic along
// each axis, so the corners bound every point inside.
bool BlockFits(const DeviceTransform& mapping, const Quad& box, double margin);

// The device point of a Single position, rounded halves to even as the
// line batch rounds it; unspecified in a coordinate no 32-bit integer holds.
template <bool kTurned>
platform::DevicePoint RoundedDevicePoint(const DeviceTransform& m, float x, float y) {
    double X, Y;
    MapToDeviceUnits(DeviceTransform{m.scale, m.xOffset, m.yOffset, kTurned, m.landscapeSpan}, x, y, X, Y);
    return {static_cast<int32_t>(RoundToInt64(X)), static_cast<int32_t>(RoundToInt64(Y))};
}

// Drawing position of a data point: (x - viewX) * scaleX + left across,
// bottom - (y - viewY) * scaleY down, as the series loop works it out.
struct SeriesPlacement {
    double viewX, viewY, scaleX, scaleY, left, bottom;
    double X(double v) const { return (v - viewX) * scaleX + left; }
    double Y(double v) const { return bottom - (v - viewY) * scaleY; }
};

// What a point of a block is, one bit each.
enum PointFlag : uint8_t {
    kPointValid = 1,      // a value in Y and a finite position
    kEndInside = 2,       // as a segment's end, inside the clipping rectangle
    kStartInside = 4,     // as a segment's start, inside the clipping rectangle
    kMissingX = 8,        // X marks the end of the series
};
inline constexpr uint8_t kPointDrawsAsEnd = kPointValid | kEndInside;
inline constexpr uint8_t kPointDrawsAsStart = kPointValid | kStartInside;
inline constexpr uint8_t kPointInsideBothWays = kPointValid | kEndInside | kStartInside;

// Where the points of a block lie, as far as the segments between them go.
enum class BlockLies : uint8_t {
    Inside,  // every point valid and inside both ways, and none ends the series
    // None ends the series, and the end and start of every valid point lie
    // beyond one and the same edge of the clipping rectangle (gaps between
    // them, or none valid at all): no segment between them shows, whatever
    // the far-limit fit makes of them. Map answers it where every point is
    // valid, BeyondByValues also where there are gaps.
    Beyond,
    Across,  // any other
};

// What the points of a block hold, gathered while they are mapped: whether
// every position is finite, the least X and Y values, and the box around
// the Single ends and starts (infinite where one is).
struct LineBlockExtent {
    bool finite = true;
    double leastX = HUGE_VAL, leastY = HUGE_VAL;
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
};

// The drawing positions that the points of a block with a value in X and
// in Y (not NaN, not below kMissingBelow) span, from their extremes: the
// placement keeps order along each axis, so the extremes' positions bound
// every point's. Empty (least above greatest) when none has; false where a
// point ends the series (X below kMissingBelow) or an extreme's position is
// not finite.
struct PositionSpan {
    double left, right, top, bottom;  // least and greatest position across and down
};
bool SpanOf(const SeriesPlacement& placement, const double* xs, const double* ys, size_t n, PositionSpan& span);

class LinePointBlock {
public:
    // The vector registers the mapping uses: the widest this processor has,
    // or SSE2's pairs (the same points; for tests that compare the two).
    enum class Lanes { Widest, Pairs };

    LinePointBlock(const SeriesPlacement& placement, const DeviceTransform& mapping, const Quad& clip,
                   Lanes lanes = Lanes::Widest);

    // False where points inside the clipping rectangle could lie beyond the
    // far limit or map beyond what a device coordinate holds: the series
    // loop then takes every segment itself.
    bool Usable() const { return usable_; }

    // Maps points 0..n-1 of `xs`/`ys`: point i's end into segments[i].to
    // and its start into segments[i + 1].from (segments holds n + 1), and
    // answers where they lie; device points of a point not inside are
    // unspecified.
    BlockLies Map(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments) const;

    // Whether Map would answer Beyond, told from the values alone, without
    // mapping a point: what lets a zoomed view pass the blocks it does not show.
    bool BeyondByValues(const double* xs, const double* ys, size_t n) const;

    // The same mapping with each point's flags into flags[i].
    void Classify(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                  uint8_t* flags) const;

private:
    // Both at once: flags where `flags` is given.
    template <bool kTurned>
    BlockLies MapAs(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                    uint8_t* flags) const;

    SeriesPlacement placement_;
    DeviceTransform mapping_;
    Quad clip_;
    Lanes lanes_;
    bool usable_ = false;
};

}  // namespace DuzezEvivaDiroduv::render
