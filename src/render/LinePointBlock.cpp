/*
 * Turns runs of data values into device segments, and tells per block whether all of it, none of
 * it or an unknown part of it shows. A caller can first ask BeyondByValues, which places only the
 * first point and the extremes. Map and Classify both go through MapAs, which lets vector lanes
 * take the points that fill them and finishes the rest singly, gathering one shared extent from
 * which LiesOf draws the verdict. Both paths must give equal points, flags and extents, since a
 * block may be split between them.
 */
#include "render/LinePointBlock.h"

#include <cmath>

#include "plot/FarPositions.h"
#include "render/PointLaneKernels.h"

namespace DuzezEvivaDiroduv::render {

namespace {

bool Inside(float x, float y, const Quad& clip) { return RegionCode(x, y, clip) == 0; }

// One point, as the series loop and LineBatch work it out, taken into `extent`.
template <bool kTurned>
uint8_t MapPoint(const SeriesPlacement& p, const DeviceTransform& m, const Quad& clip, double xv, double yv,
                 platform::DevicePoint& end, platform::DevicePoint& start, LineBlockExtent& extent) {
    const double x = p.X(xv), y = p.Y(yv);
    // A NaN X does not count as the end of the series; its position is NaN, so the finite test
    // withholds kPointValid instead.
    uint8_t flags = xv < kMissingBelow ? kMissingX : 0;
    const bool finite = std::isfinite(x) && std::isfinite(y);
    if (yv >= kMissingBelow && finite) flags |= kPointValid;
    const auto ex = static_cast<float>(x), ey = static_cast<float>(y);
    // One point has two positions: at x = 12.5 the segment ending there stops at 12.5, while the
    // next starts at 12. Either may be inside the clip without the other, hence separate flags.
    const auto sx = static_cast<float>(RoundHalfEven(x)), sy = static_cast<float>(RoundHalfEven(y));
    if (Inside(ex, ey, clip)) flags |= kEndInside;
    if (Inside(sx, sy, clip)) flags |= kStartInside;
    end = RoundedDevicePoint<kTurned>(m, ex, ey);
    start = RoundedDevicePoint<kTurned>(m, sx, sy);
    extent.finite = extent.finite && finite;
    // fmin passes over a NaN, so these minima alone would hide one; extent.finite records it.
    extent.leastX = std::fmin(extent.leastX, xv);
    extent.leastY = std::fmin(extent.leastY, yv);
    extent.left = std::fmin(extent.left, std::fmin(ex, sx));
    extent.right = std::fmax(extent.right, std::fmax(ex, sx));
    extent.top = std::fmin(extent.top, std::fmin(ey, sy));
    extent.bottom = std::fmax(extent.bottom, std::fmax(ey, sy));
    return flags;
}

// Whether a box of ends and starts lies beyond one edge of the clipping rectangle.
bool BoxBeyond(double left, double right, double top, double bottom, const Quad& clip) {
    // The comparisons are strict, so a box that just touches an edge is not beyond it.
    return right < clip[1] || left > clip[2] || bottom < clip[3] || top > clip[4];
}

BlockLies LiesOf(const LineBlockExtent& e, const Quad& clip) {
    // This comes first because a gap or end marker also has a position, which would make the box
    // meaningless. One such point makes the whole block Across.
    if (!e.finite || e.leastX < kMissingBelow || e.leastY < kMissingBelow) return BlockLies::Across;
    if (e.left >= clip[1] && e.right <= clip[2] && e.top >= clip[3] && e.bottom <= clip[4]) return BlockLies::Inside;
    // Every end and start beyond one edge, so every segment between two of them.
    return BoxBeyond(e.left, e.right, e.top, e.bottom, clip) ? BlockLies::Beyond : BlockLies::Across;
}

}  // namespace

// Finds the extremes among the raw values and places just those four, instead of placing every
// point. On false, `span` is either untouched or left empty, so it must not be read.
bool SpanOf(const SeriesPlacement& placement, const double* xs, const double* ys, size_t n, PositionSpan& span) {
    double least = HUGE_VAL;  // of every X: the end of the series shows there
    double xLo = HUGE_VAL, xHi = -HUGE_VAL, yLo = HUGE_VAL, yHi = -HUGE_VAL;
    for (size_t i = 0; i < n; ++i) {
        const double x = xs[i], y = ys[i];
        // Taken from every point, even one whose Y is a gap, because an X that ends the series
        // counts there too.
        least = x < least ? x : least;
        // Points without both values are left out (a NaN fails every comparison).
        const bool taken = y >= kMissingBelow && x == x;
        xLo = taken && x < xLo ? x : xLo;
        xHi = taken && x > xHi ? x : xHi;
        yLo = taken && y < yLo ? y : yLo;
        yHi = taken && y > yHi ? y : yHi;
    }
    if (least < kMissingBelow) return false;
    span = {HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
    // The bounds are still crossed when no point was taken; that is a successful answer with an
    // empty span.
    if (xLo > xHi) return true;
    const double x1 = placement.X(xLo), x2 = placement.X(xHi), y1 = placement.Y(yLo), y2 = placement.Y(yHi);
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2)) return false;
    // Placement can reverse an axis. With viewY 0, scaleY 2 and bottom 100, Y values 10 and 30
    // land at 80 and 40, so top is 40 and bottom 80.
    span = {std::fmin(x1, x2), std::fmax(x1, x2), std::fmin(y1, y2), std::fmax(y1, y2)};
    return true;
}

bool BlockFits(const DeviceTransform& mapping, const Quad& box, double margin) {
    // The reach stays a little under the largest 32-bit integer, 2147483647, leaving room for
    // rounding.
    constexpr double kNear = kFarLimit / 10, kDeviceReach = 2e9;
    bool near = std::fabs(margin) <= kNear;
    // Written as "at most" tests so that a NaN edge or margin fails and the box is refused.
    for (int k = 1; k <= 4; ++k) near = near && std::fabs(double{box[k]}) <= kNear;
    double X1, Y1, X2, Y2;
    MapToDeviceUnits(mapping, box[1] - margin, box[3] - margin, X1, Y1);
    MapToDeviceUnits(mapping, box[2] + margin, box[4] + margin, X2, Y2);
    return near && std::fabs(X1) < kDeviceReach && std::fabs(Y1) < kDeviceReach && std::fabs(X2) < kDeviceReach &&
           std::fabs(Y2) < kDeviceReach;
}

LinePointBlock::LinePointBlock(const SeriesPlacement& placement, const DeviceTransform& mapping, const Quad& clip,
                               Lanes lanes)
    : placement_(placement), mapping_(mapping), clip_(clip), lanes_(lanes), usable_(BlockFits(mapping, clip, 0)) {}

BlockLies LinePointBlock::Map(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments) const {
    return mapping_.landscape ? MapAs<true>(xs, ys, n, segments, nullptr) : MapAs<false>(xs, ys, n, segments, nullptr);
}

bool LinePointBlock::BeyondByValues(const double* xs, const double* ys, size_t n) const {
    // Most blocks of a view have a first point beyond no edge: they are told at once.
    if (n == 0) return false;
    const double x = placement_.X(xs[0]), y = placement_.Y(ys[0]);
    // Both positions must be past the same edge. With the left edge at 100, x = 99.6 ends at 99.6
    // but starts at 100, so this point does not pass on that edge.
    const auto ex = static_cast<float>(x), sx = static_cast<float>(RoundHalfEven(x));
    const auto ey = static_cast<float>(y), sy = static_cast<float>(RoundHalfEven(y));
    if (!((ex < clip_[1] && sx < clip_[1]) || (ex > clip_[2] && sx > clip_[2]) || (ey < clip_[3] && sy < clip_[3]) ||
          (ey > clip_[4] && sy > clip_[4])))
        return false;
    PositionSpan span{};
    // A point that ends the series, or an extreme without a finite position, cannot be passed over
    // here; the block is left to be mapped.
    if (!SpanOf(placement_, xs, ys, n, span)) return false;
    // None of them valid: nothing between them can show.
    if (span.left > span.right) return true;
    // The box of the Single ends and starts of the valid points, as Map
    // gathers it point by point (the points SpanOf leaves out are no valid ones).
    return BoxBeyond(std::fmin(static_cast<float>(span.left), static_cast<float>(RoundHalfEven(span.left))),
                     std::fmax(static_cast<float>(span.right), static_cast<float>(RoundHalfEven(span.right))),
                     std::fmin(static_cast<float>(span.top), static_cast<float>(RoundHalfEven(span.top))),
                     std::fmax(static_cast<float>(span.bottom), static_cast<float>(RoundHalfEven(span.bottom))),
                     clip_);
}

// Drops the verdict and writes the same device points as Map, so it may follow Map on the same
// segments.
void LinePointBlock::Classify(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                              uint8_t* flags) const {
    if (mapping_.landscape) MapAs<true>(xs, ys, n, segments, flags);
    else MapAs<false>(xs, ys, n, segments, flags);
}

template <bool kTurned>
BlockLies LinePointBlock::MapAs(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                                uint8_t* flags) const {
    size_t i = 0;
    // Starts empty and is widened by both the lanes and the loop below, so the verdict covers the
    // whole block.
    LineBlockExtent extent;
#if defined(__x86_64__) || defined(_M_X64)
    const LaneBox clip{clip_[1], clip_[2], clip_[3], clip_[4]};
    // Answers how many points the lanes took: of 11 points, fours take 8 and pairs take 10. The
    // processor is asked before the AVX kernel is entered, as its instructions would fault
    // elsewhere.
    i = lanes_ == Lanes::Widest && HasAvx()
            ? MapLineLanesAvx(kTurned, placement_, mapping_, clip, xs, ys, n, segments, extent, flags)
            : MapLineLanes<SseLanes, kTurned>(placement_, mapping_, clip, xs, ys, n, segments, extent, flags);
#endif
    // Takes the points left over, or all of them where no lanes are built, as i is then still 0.
    for (; i < n; ++i) {
        // Point i closes segment i and opens segment i + 1. For 3 points, segments[0].from and
        // segments[3].to stay unwritten, and the neighbouring points must supply them.
        const uint8_t f = MapPoint<kTurned>(placement_, mapping_, clip_, xs[i], ys[i], segments[i].to,
                                            segments[i + 1].from, extent);
        if (flags) flags[i] = f;
    }
    return LiesOf(extent, clip_);
}

}  // namespace DuzezEvivaDiroduv::render
