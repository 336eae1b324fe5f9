#include "render/LinePointBlock.h"

#include <cmath>

#include "plot/FarPositions.h"
#include "render/DoubleLanes.h"

namespace DuzezEvivaDiroduv::render {

namespace {

bool Inside(float x, float y, const Quad& clip) { return RegionCode(x, y, clip) == 0; }

// One point, as the series loop and LineBatch work it out.
template <bool kTurned>
uint8_t MapPoint(const SeriesPlacement& p, const DeviceTransform& m, const Quad& clip, double xv, double yv,
                 platform::DevicePoint& end, platform::DevicePoint& start) {
    const double x = p.X(xv), y = p.Y(yv);
    uint8_t flags = xv < kMissingBelow ? kMissingX : 0;
    if (yv >= kMissingBelow && std::isfinite(x) && std::isfinite(y)) flags |= kPointValid;
    const auto ex = static_cast<float>(x), ey = static_cast<float>(y);
    const auto sx = static_cast<float>(RoundHalfEven(x)), sy = static_cast<float>(RoundHalfEven(y));
    if (Inside(ex, ey, clip)) flags |= kEndInside;
    if (Inside(sx, sy, clip)) flags |= kStartInside;
    end = RoundedDevicePoint<kTurned>(m, ex, ey);
    start = RoundedDevicePoint<kTurned>(m, sx, sy);
    return flags;
}

#if defined(__x86_64__) || defined(_M_X64)
// MapAllInside over the lanes of L, for the points that fill them; answers
// how many it took. Each lane works as MapPoint does, and its flags go to
// `flags` where that is given.
template <class L, bool kTurned>
size_t MapLanes(const SeriesPlacement& p, const DeviceTransform& m, const Quad& clip, const double* xs,
                const double* ys, size_t n, platform::DeviceSegment* segments, bool& inside, uint8_t* flags) {
    using V = typename L::V;
    const V missing = L::Set(kMissingBelow);
    const V clipLeft = L::Set(clip[1]), clipRight = L::Set(clip[2]), clipTop = L::Set(clip[3]),
            clipBottom = L::Set(clip[4]);
    const auto insideClip = [&](V x, V y) {
        return L::Mask(L::And(L::And(L::NotLess(x, clipLeft), L::NotGreater(x, clipRight)),
                              L::And(L::NotLess(y, clipTop), L::NotGreater(y, clipBottom))));
    };
    const LanePlacement<L> place(p);
    const LaneMapping<L> device(m);
    // What the block holds: the least X and Y values, whether every position
    // is a number, and the box around the Single ends and starts. Infinite
    // positions fall outside the box and NaN ones fail the number test; the
    // minimum keeps the accumulated lane where a value is NaN.
    const V inf = L::Set(HUGE_VAL), negInf = L::Set(-HUGE_VAL);
    V leastX = inf, leastY = inf, numbers = L::AllBits();
    V boxLeft = inf, boxTop = inf, boxRight = negInf, boxBottom = negInf;
    size_t i = 0;
    for (; i + L::kCount <= n; i += L::kCount) {
        const V xv = L::Load(xs + i), yv = L::Load(ys + i);
        const V x = place.X(xv), y = place.Y(yv);
        leastX = L::Min(xv, leastX);
        leastY = L::Min(yv, leastY);
        numbers = L::And(numbers, L::Ordered(x, y));
        const V ex = L::Single(x), ey = L::Single(y);
        const V sx = L::Single(L::Round(x)), sy = L::Single(L::Round(y));
        boxLeft = L::Min(boxLeft, L::Min(ex, sx));
        boxRight = L::Max(boxRight, L::Max(ex, sx));
        boxTop = L::Min(boxTop, L::Min(ey, sy));
        boxBottom = L::Max(boxBottom, L::Max(ey, sy));
        // Ends and starts lie two points apart in the segments.
        device.template Store<kTurned>(ex, ey, &segments[i].to, 2);
        device.template Store<kTurned>(sx, sy, &segments[i + 1].from, 2);
        if (!flags) continue;
        // Finite: v - v is zero, where infinities and NaN give NaN.
        const int valid = L::Mask(L::And(L::Ge(yv, missing), L::Ordered(L::Sub(x, x), L::Sub(y, y))));
        const int ends = insideClip(ex, ey), starts = insideClip(sx, sy), missingX = L::Mask(L::Lt(xv, missing));
        for (size_t k = 0; k < L::kCount; ++k)
            flags[i + k] = static_cast<uint8_t>(((valid >> k) & 1) * kPointValid | ((ends >> k) & 1) * kEndInside |
                                                ((starts >> k) & 1) * kStartInside | ((missingX >> k) & 1) * kMissingX);
    }
    // A NaN Y fails here as it fails the store's gap test; a NaN X has a NaN position.
    inside = L::AllSet(numbers) && L::Lowest(leastX) >= kMissingBelow && L::Lowest(leastY) >= kMissingBelow &&
             L::Lowest(boxLeft) >= clip[1] && L::Highest(boxRight) <= clip[2] && L::Lowest(boxTop) >= clip[3] &&
             L::Highest(boxBottom) <= clip[4];
    return i;
}

template <bool kTurned>
[[gnu::target("avx"), gnu::flatten]] size_t MapAvx(const SeriesPlacement& p, const DeviceTransform& m,
                                                   const Quad& clip, const double* xs, const double* ys, size_t n,
                                                   platform::DeviceSegment* segments, bool& inside, uint8_t* flags) {
    return MapLanes<AvxLanes, kTurned>(p, m, clip, xs, ys, n, segments, inside, flags);
}
#endif

}  // namespace

bool BlockFits(const DeviceTransform& mapping, const Quad& box, double margin) {
    constexpr double kNear = kFarLimit / 10, kDeviceReach = 2e9;
    bool near = std::fabs(margin) <= kNear;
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

bool LinePointBlock::MapAllInside(const double* xs, const double* ys, size_t n,
                                  platform::DeviceSegment* segments) const {
    return mapping_.landscape ? MapAs<true>(xs, ys, n, segments, nullptr) : MapAs<false>(xs, ys, n, segments, nullptr);
}

void LinePointBlock::Classify(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                              uint8_t* flags) const {
    if (mapping_.landscape) MapAs<true>(xs, ys, n, segments, flags);
    else MapAs<false>(xs, ys, n, segments, flags);
}

template <bool kTurned>
bool LinePointBlock::MapAs(const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                           uint8_t* flags) const {
    size_t i = 0;
    bool inside = true;
#if defined(__x86_64__) || defined(_M_X64)
    i = lanes_ == Lanes::Widest && HasAvx()
            ? MapAvx<kTurned>(placement_, mapping_, clip_, xs, ys, n, segments, inside, flags)
            : MapLanes<SseLanes, kTurned>(placement_, mapping_, clip_, xs, ys, n, segments, inside, flags);
#endif
    for (; i < n; ++i) {
        const uint8_t f =
            MapPoint<kTurned>(placement_, mapping_, clip_, xs[i], ys[i], segments[i].to, segments[i + 1].from);
        if (flags) flags[i] = f;
        inside = inside && (f & (kPointInsideBothWays | kMissingX)) == kPointInsideBothWays;
    }
    return inside;
}

}  // namespace DuzezEvivaDiroduv::render
