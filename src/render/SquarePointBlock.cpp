#include "render/SquarePointBlock.h"

#include <algorithm>
#include <cmath>

#include "render/DoubleLanes.h"

namespace DuzezEvivaDiroduv::render {

namespace {

// One point, as the series loop and the marker batch work it out.
template <bool kTurned>
uint8_t MapSquare(const SeriesPlacement& p, const DeviceTransform& m, const Quad& rect, const Quad& clip, double ms,
                  double xv, double yv, platform::DevicePoint* corners) {
    const double x = p.X(xv), y = p.Y(yv);
    if (!(yv >= kMissingBelow && std::isfinite(x) && std::isfinite(y))) return 0;
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (RegionCode(fx, fy, rect) != 0) return 0;
    const auto x1 = static_cast<float>(fx - ms), x2 = static_cast<float>(fx + ms);
    const auto y1 = static_cast<float>(fy - ms), y2 = static_cast<float>(fy + ms);
    if (!(std::min(x1, x2) <= clip[2] && std::max(x1, x2) >= clip[1] && std::min(y1, y2) <= clip[4] &&
          std::max(y1, y2) >= clip[3]))
        return kSquareConsidered;
    corners[0] = RoundedDevicePoint<kTurned>(m, x1, y1);
    corners[1] = RoundedDevicePoint<kTurned>(m, x2, y2);
    return kSquareConsidered | kSquareDrawn;
}

#if defined(__x86_64__) || defined(_M_X64)
// Map over the lanes of L for the points that fill them; answers how many
// it took. Each lane works as MapSquare does.
template <class L, bool kTurned>
size_t SquareLanes(const SeriesPlacement& p, const DeviceTransform& m, const Quad& rect, const Quad& clip, double ms,
                   const double* xs, const double* ys, size_t n, uint8_t* flags, platform::DevicePoint* corners,
                   bool& ends) {
    using V = typename L::V;
    const LanePlacement<L> place(p);
    const V size = L::Set(ms), missing = L::Set(kMissingBelow);
    const LaneMapping<L> device(m);
    const V rectLeft = L::Set(rect[1]), rectRight = L::Set(rect[2]), rectTop = L::Set(rect[3]),
            rectBottom = L::Set(rect[4]);
    const V clipLeft = L::Set(clip[1]), clipRight = L::Set(clip[2]), clipTop = L::Set(clip[3]),
            clipBottom = L::Set(clip[4]);
    // The minimum keeps the accumulated lane where a value is NaN; NaN X gives no position.
    V leastX = L::Set(HUGE_VAL);
    size_t i = 0;
    for (; i + L::kCount <= n; i += L::kCount) {
        const V xv = L::Load(xs + i), yv = L::Load(ys + i);
        const V x = place.X(xv), y = place.Y(yv);
        leastX = L::Min(xv, leastX);
        const V fx = L::Single(x), fy = L::Single(y);
        // Infinite positions fall outside the rectangle, NaN ones fail every comparison.
        const V considered =
            L::And(L::Ge(yv, missing), L::And(L::And(L::Ge(fx, rectLeft), L::Le(fx, rectRight)),
                                              L::And(L::Ge(fy, rectTop), L::Le(fy, rectBottom))));
        const V x1 = L::Single(L::Sub(fx, size)), x2 = L::Single(L::Add(fx, size));
        const V y1 = L::Single(L::Sub(fy, size)), y2 = L::Single(L::Add(fy, size));
        const V meets = L::And(L::And(L::Le(L::Min(x1, x2), clipRight), L::Ge(L::Max(x1, x2), clipLeft)),
                               L::And(L::Le(L::Min(y1, y2), clipBottom), L::Ge(L::Max(y1, y2), clipTop)));
        const int consideredBits = L::Mask(considered), drawnBits = L::Mask(L::And(considered, meets));
        for (size_t k = 0; k < L::kCount; ++k)
            flags[i + k] = static_cast<uint8_t>(((consideredBits >> k) & 1) * kSquareConsidered |
                                                ((drawnBits >> k) & 1) * kSquareDrawn);
        // First and third corners alternate.
        device.template Store<kTurned>(x1, y1, &corners[2 * i], 2);
        device.template Store<kTurned>(x2, y2, &corners[2 * i + 1], 2);
    }
    ends = L::Lowest(leastX) < kMissingBelow;
    return i;
}

template <bool kTurned>
[[gnu::target("avx"), gnu::flatten]] size_t SquareAvx(const SeriesPlacement& p, const DeviceTransform& m,
                                                      const Quad& rect, const Quad& clip, double ms, const double* xs,
                                                      const double* ys, size_t n, uint8_t* flags,
                                                      platform::DevicePoint* corners, bool& ends) {
    return SquareLanes<AvxLanes, kTurned>(p, m, rect, clip, ms, xs, ys, n, flags, corners, ends);
}
#endif

}  // namespace

SquarePointBlock::SquarePointBlock(const SeriesPlacement& placement, const DeviceTransform& mapping,
                                   const Quad& plotRect, const Quad& clip, double markerSize,
                                   LinePointBlock::Lanes lanes)
    : placement_(placement), mapping_(mapping), rect_(plotRect), clip_(clip), size_(markerSize), lanes_(lanes),
      // A drawn square's corners lie within a marker size (and a rounding) of the clipping rectangle.
      usable_(BlockFits(mapping, plotRect, 0) && BlockFits(mapping, clip, std::fabs(markerSize) + 1)) {}

bool SquarePointBlock::Map(const double* xs, const double* ys, size_t n, uint8_t* flags,
                           platform::DevicePoint* corners) const {
    return mapping_.landscape ? MapAs<true>(xs, ys, n, flags, corners) : MapAs<false>(xs, ys, n, flags, corners);
}

template <bool kTurned>
bool SquarePointBlock::MapAs(const double* xs, const double* ys, size_t n, uint8_t* flags,
                             platform::DevicePoint* corners) const {
    size_t i = 0;
    bool ends = false;
#if defined(__x86_64__) || defined(_M_X64)
    i = lanes_ == LinePointBlock::Lanes::Widest && HasAvx()
            ? SquareAvx<kTurned>(placement_, mapping_, rect_, clip_, size_, xs, ys, n, flags, corners, ends)
            : SquareLanes<SseLanes, kTurned>(placement_, mapping_, rect_, clip_, size_, xs, ys, n, flags, corners,
                                             ends);
#endif
    for (; i < n; ++i) {
        ends = ends || xs[i] < kMissingBelow;
        flags[i] = MapSquare<kTurned>(placement_, mapping_, rect_, clip_, size_, xs[i], ys[i], &corners[2 * i]);
    }
    return !ends;
}

}  // namespace DuzezEvivaDiroduv::render
