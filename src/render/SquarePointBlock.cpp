/*
 * Maps points to square markers, giving each a flag byte and, when drawn, two opposite device
 * corners. Map picks the orientation and MapAs runs a lane kernel first, then MapSquare on the
 * points left over, so the two must agree to the bit or a marker would shift with its place in the
 * block. NoneConsideredByValues is a cheaper test from the span of the values that can spare a
 * call to Map. The object is not changed after construction, but Usable has to be asked before its
 * mapping is relied on.
 */
#include "render/SquarePointBlock.h"

#include <algorithm>
#include <cmath>

#include "render/PointLaneKernels.h"

namespace DuzezEvivaDiroduv::render {

namespace {

// One point, as the series loop and the marker batch work it out.
template <bool kTurned>
uint8_t MapSquare(const SeriesPlacement& p, const DeviceTransform& m, const Quad& rect, const Quad& clip, double ms,
                  double xv, double yv, platform::DevicePoint* corners) {
    const double x = p.X(xv), y = p.Y(yv);
    // Written as a negated conjunction so that a NaN y fails it too; a missing y drops just this
    // point, while a missing x is left to MapAs.
    if (!(yv >= kMissingBelow && std::isfinite(x) && std::isfinite(y))) return 0;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (RegionCode(fx, fy, rect) != 0) return 0;
    // The sum is formed in double and rounded to Single once, as `ms` is a double.
    const auto x1 = static_cast<float>(fx - ms), x2 = static_cast<float>(fx + ms);
    const auto y1 = static_cast<float>(fy - ms), y2 = static_cast<float>(fy + ms);
    // A negative marker size puts x1 right of x2, hence the min and max. A box that just touches
    // the clipping edge counts as drawn; one outside leaves its corners unwritten.
    if (!(std::min(x1, x2) <= clip[2] && std::max(x1, x2) >= clip[1] && std::min(y1, y2) <= clip[4] &&
          std::max(y1, y2) >= clip[3]))
        return kSquareConsidered;
    corners[0] = RoundedDevicePoint<kTurned>(m, x1, y1);
    corners[1] = RoundedDevicePoint<kTurned>(m, x2, y2);
    return kSquareConsidered | kSquareDrawn;
}


}  // namespace

SquarePointBlock::SquarePointBlock(const SeriesPlacement& placement, const DeviceTransform& mapping,
                                   const Quad& plotRect, const Quad& clip, double markerSize,
                                   LinePointBlock::Lanes lanes)
    : placement_(placement), mapping_(mapping), rect_(plotRect), clip_(clip), size_(markerSize), lanes_(lanes),
      // A drawn square's corners lie within a marker size (and a rounding) of the clipping rectangle.
      usable_(BlockFits(mapping, plotRect, 0) && BlockFits(mapping, clip, std::fabs(markerSize) + 1)) {}

bool SquarePointBlock::NoneConsideredByValues(const double* xs, const double* ys, size_t n) const {
    // Most blocks of a view have a first point inside: they are told at once.
    if (n == 0 || RegionCode(static_cast<float>(placement_.X(xs[0])), static_cast<float>(placement_.Y(ys[0])),
                             rect_) == 0)
        return false;
    PositionSpan span{};
    if (!SpanOf(placement_, xs, ys, n, span)) return false;
    // The Single positions the plot rectangle is tested with.
    const auto left = static_cast<float>(span.left), right = static_cast<float>(span.right);
    const auto top = static_cast<float>(span.top), bottom = static_cast<float>(span.bottom);
    // True is proof, false only means undecided: with a rectangle from 0 to 100 and positions -10
    // and 110, none is inside, yet no single edge has them all beyond it.
    return right < rect_[1] || left > rect_[2] || bottom < rect_[3] || top > rect_[4];
}

bool SquarePointBlock::Map(const double* xs, const double* ys, size_t n, uint8_t* flags,
                           platform::DevicePoint* corners) const {
    return mapping_.landscape ? MapAs<true>(xs, ys, n, flags, corners) : MapAs<false>(xs, ys, n, flags, corners);
}

template <bool kTurned>
bool SquarePointBlock::MapAs(const double* xs, const double* ys, size_t n, uint8_t* flags,
                             platform::DevicePoint* corners) const {
    // Stays 0 where no lane kernel is built, and the loop below then takes the whole block.
    size_t i = 0;
    bool ends = false;
#if defined(__x86_64__) || defined(_M_X64)
    const LaneBox rect{rect_[1], rect_[2], rect_[3], rect_[4]}, clip{clip_[1], clip_[2], clip_[3], clip_[4]};
    i = lanes_ == LinePointBlock::Lanes::Widest && HasAvx()
            ? MapSquareLanesAvx(kTurned, placement_, mapping_, rect, clip, size_, xs, ys, n, flags, corners, ends)
            : MapSquareLanes<SseLanes, kTurned>(placement_, mapping_, rect, clip, size_, xs, ys, n, flags, corners,
                                                ends);
#endif
    for (; i < n; ++i) {
        // Kept across both loops: one missing x anywhere makes the answer false, though the later
        // points are still worked out.
        ends = ends || xs[i] < kMissingBelow;
        flags[i] = MapSquare<kTurned>(placement_, mapping_, rect_, clip_, size_, xs[i], ys[i], &corners[2 * i]);
    }
    return !ends;
}

}  // namespace DuzezEvivaDiroduv::render
