// The block-wise mappings of line points and square markers written once
// over the lanes of a vector register type L (DoubleLanes.h): SSE2's pairs
// where LinePointBlock.cpp and SquarePointBlock.cpp instantiate them, AVX's
// fours in PointLanesAvx.cpp, the one file built for AVX (called only where
// the processor has it). So that nothing built for AVX can stand in for code
// the other files share, the kernels call no function that is not a lane
// operation of their own type, and take the rectangles as plain doubles.
#pragma once

#if defined(__x86_64__) || defined(_M_X64)
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "render/DoubleLanes.h"
#include "render/LinePointBlock.h"
#include "render/SquarePointBlock.h"

namespace DuzezEvivaDiroduv::render {

struct LaneBox {
    double left, right, top, bottom;
};

// LinePointBlock's mapping over the lanes of L, for the points that fill
// them; answers how many it took. Each lane works as the single point does,
// and its flags go to `flags` where that is given. `extent` takes in what
// the points mapped hold (LineBlockExtent).
template <class L, bool kTurned>
size_t MapLineLanes(const SeriesPlacement& p, const DeviceTransform& m, const LaneBox& clip, const double* xs,
                    const double* ys, size_t n, platform::DeviceSegment* segments, LineBlockExtent& extent,
                    uint8_t* flags) {
    using V = typename L::V;
    const V missing = L::Set(kMissingBelow);
    const V clipLeft = L::Set(clip.left), clipRight = L::Set(clip.right), clipTop = L::Set(clip.top),
            clipBottom = L::Set(clip.bottom);
    const auto insideClip = [&](V x, V y) {
        return L::Mask(L::And(L::And(L::NotLess(x, clipLeft), L::NotGreater(x, clipRight)),
                              L::And(L::NotLess(y, clipTop), L::NotGreater(y, clipBottom))));
    };
    const LanePlacement<L> place(p);
    const LaneMapping<L> device(m);
    // What the block holds: the least X and Y values, whether every position
    // is finite, and the box around the Single ends and starts. The minimum
    // keeps the accumulated lane where a value is NaN.
    const V inf = L::Set(HUGE_VAL), negInf = L::Set(-HUGE_VAL);
    V leastX = inf, leastY = inf, finite = L::AllBits();
    V boxLeft = inf, boxTop = inf, boxRight = negInf, boxBottom = negInf;
    size_t i = 0;
    for (; i + L::kCount <= n; i += L::kCount) {
        const V xv = L::Load(xs + i), yv = L::Load(ys + i);
        const V x = place.X(xv), y = place.Y(yv);
        leastX = L::Min(xv, leastX);
        leastY = L::Min(yv, leastY);
        // Finite: v - v is zero, where infinities and NaN give NaN.
        const V finiteHere = L::Ordered(L::Sub(x, x), L::Sub(y, y));
        finite = L::And(finite, finiteHere);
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
        const int valid = L::Mask(L::And(L::Ge(yv, missing), finiteHere));
        const int ends = insideClip(ex, ey), starts = insideClip(sx, sy), missingX = L::Mask(L::Lt(xv, missing));
        for (size_t k = 0; k < L::kCount; ++k)
            flags[i + k] = static_cast<uint8_t>(((valid >> k) & 1) * kPointValid | ((ends >> k) & 1) * kEndInside |
                                                ((starts >> k) & 1) * kStartInside | ((missingX >> k) & 1) * kMissingX);
    }
    if (i == 0) return 0;
    // Plain arithmetic on the lanes' answers: no function shared with other files.
    // A NaN Y fails the finite test as it fails the store's gap test; a NaN X has a NaN position.
    extent.finite = extent.finite && L::AllSet(finite);
    const double lx = L::Lowest(leastX), ly = L::Lowest(leastY);
    const double left = L::Lowest(boxLeft), right = L::Highest(boxRight);
    const double top = L::Lowest(boxTop), bottom = L::Highest(boxBottom);
    extent.leastX = lx < extent.leastX ? lx : extent.leastX;
    extent.leastY = ly < extent.leastY ? ly : extent.leastY;
    extent.left = left < extent.left ? left : extent.left;
    extent.right = right > extent.right ? right : extent.right;
    extent.top = top < extent.top ? top : extent.top;
    extent.bottom = bottom > extent.bottom ? bottom : extent.bottom;
    return i;
}


// SquarePointBlock's mapping over the lanes of L, for the points that fill
// them; answers how many it took. Each lane works as the single point does.
template <class L, bool kTurned>
size_t MapSquareLanes(const SeriesPlacement& p, const DeviceTransform& m, const LaneBox& rect, const LaneBox& clip,
                      double ms, const double* xs, const double* ys, size_t n, uint8_t* flags,
                      platform::DevicePoint* corners, bool& ends) {
    using V = typename L::V;
    const LanePlacement<L> place(p);
    const V size = L::Set(ms), missing = L::Set(kMissingBelow);
    const LaneMapping<L> device(m);
    const V rectLeft = L::Set(rect.left), rectRight = L::Set(rect.right), rectTop = L::Set(rect.top),
            rectBottom = L::Set(rect.bottom);
    const V clipLeft = L::Set(clip.left), clipRight = L::Set(clip.right), clipTop = L::Set(clip.top),
            clipBottom = L::Set(clip.bottom);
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


// The same over AVX's four lanes; only where HasAvx().
size_t MapLineLanesAvx(bool turned, const SeriesPlacement& p, const DeviceTransform& m, const LaneBox& clip,
                       const double* xs, const double* ys, size_t n, platform::DeviceSegment* segments,
                       LineBlockExtent& extent, uint8_t* flags);
size_t MapSquareLanesAvx(bool turned, const SeriesPlacement& p, const DeviceTransform& m, const LaneBox& rect,
                         const LaneBox& clip, double ms, const double* xs, const double* ys, size_t n, uint8_t* flags,
                         platform::DevicePoint* corners, bool& ends);

}  // namespace DuzezEvivaDiroduv::render

#endif
