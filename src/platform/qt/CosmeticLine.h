// The pixels a one-pixel pen covers on a raster device, walked the way GDI
// walks them: from the start pixel towards the end, the end pixel itself left
// out, so that joined segments touch each shared vertex once (which matters
// when drawing twice in not-XOR mode must give the image back).
//
// Step i of a line with `steps` steps along its longer axis lies at
// start + i on that axis and at start + round(i * delta / steps) on the other,
// rounded to the nearest pixel with ties towards the start. The walk keeps
// that rounding in an integer error term, so no pixel costs a division.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::qt {

// A line's walk, prepared: the visible steps and the state that advances it.
struct LineWalk {
    bool xMajor = true;
    int64_t count = 0;  // steps whose major coordinate lies on the surface
    int32_t major = 0;  // major coordinate of the first such step
    int32_t majorDir = 1;
    int64_t minor = 0;  // minor coordinate of that step (may lie off the surface)
    int32_t minorDir = 1;
    int64_t minorSize = 0;
    // The minor coordinate moves by minorDir each time `error` reaches `errorLimit`.
    int64_t error = 0;
    int64_t errorStep = 0;
    int64_t errorLimit = 1;
    // Every step lies on the surface: its minor coordinate needs no test.
    bool inside = false;
    // Dashed pens: the on/off runs, the run of the first step and the pixels left in it.
    std::span<const int> dashes;
    size_t dashRun = 0;
    int64_t dashLeft = 0;
};

// On/off run lengths of the cosmetic dash styles (1 to 4), in pixels; empty for others.
std::span<const int> DashRuns(int32_t style);

namespace detail {
inline int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }
inline bool Dashed(int32_t style) { return style >= 1 && style <= 4; }
// The walk's state at step `first` > 0, where a line enters the surface.
void StartLate(LineWalk& w, int64_t first, int64_t slope, int64_t steps);
// The dash runs of the style, positioned at step `first`.
void StartDashes(LineWalk& w, int32_t style, int64_t first);
}  // namespace detail

// Prepares the walk of the line from `from` to `to` over a width x height
// surface. The work is bounded by the visible part, so lines with far-away
// ends cost no more than lines across the surface. `dashStyle` is a pen style
// (1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; others solid). Inline: a chart
// walks a great many lines of a few pixels each.
inline LineWalk PlanLineWalk(platform::DevicePoint from, platform::DevicePoint to, int32_t width, int32_t height,
                             int32_t dashStyle) {
    using detail::Magnitude;
    LineWalk w;
    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    w.xMajor = Magnitude(dx) >= Magnitude(dy);
    const int64_t steps = w.xMajor ? Magnitude(dx) : Magnitude(dy);
    if (steps == 0 || width <= 0 || height <= 0) return w;

    const int64_t majorStart = w.xMajor ? from.x : from.y;
    const int64_t majorDir = (w.xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorStart = w.xMajor ? from.y : from.x;
    const int64_t minorDelta = w.xMajor ? dy : dx;
    const int64_t majorSize = w.xMajor ? width : height;
    w.minorSize = w.xMajor ? height : width;

    // Steps whose major coordinate falls on the surface.
    const int64_t first = std::max<int64_t>(majorDir > 0 ? -majorStart : majorStart - majorSize + 1, 0);
    const int64_t last = std::min<int64_t>(majorDir > 0 ? majorSize - 1 - majorStart : majorStart, steps - 1);
    if (last < first) return w;
    w.count = last - first + 1;
    w.major = static_cast<int32_t>(majorStart + majorDir * first);
    w.majorDir = static_cast<int32_t>(majorDir);
    w.minorDir = minorDelta < 0 ? -1 : 1;

    // The offset at step i is floor((2 i |delta| + steps - 1) / (2 steps)):
    // the nearest pixel, ties towards the start. Quotient and remainder of
    // that fraction are the walk's state; each step adds 2 |delta| to the
    // numerator, which moves the quotient by at most one.
    const int64_t slope = Magnitude(minorDelta);
    w.errorStep = 2 * slope;
    w.errorLimit = 2 * steps;
    w.minor = minorStart;
    w.error = steps - 1;
    if (first > 0) detail::StartLate(w, first, slope, steps);
    // The minor coordinate runs monotonically between those of the ends.
    const int64_t minorEnd = minorStart + minorDelta;
    w.inside = first == 0 && last == steps - 1 && minorStart >= 0 && minorStart < w.minorSize && minorEnd >= 0 &&
               minorEnd < w.minorSize;
    if (detail::Dashed(dashStyle)) detail::StartDashes(w, dashStyle, first);
    return w;
}

// The walk of a line whose ends both lie on the surface, so that every step
// does: the plan above without its clipping arithmetic, for the short lines
// a chart is made of.
inline LineWalk PlanWalkOnSurface(platform::DevicePoint from, platform::DevicePoint to, int32_t width,
                                  int32_t height) {
    LineWalk w;
    const int32_t dx = to.x - from.x, dy = to.y - from.y;  // ends on a surface: no overflow
    const int32_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    w.xMajor = adx >= ady;
    const int32_t steps = w.xMajor ? adx : ady;
    if (steps == 0) return w;
    w.count = steps;
    w.major = w.xMajor ? from.x : from.y;
    w.majorDir = (w.xMajor ? dx : dy) < 0 ? -1 : 1;
    w.minor = w.xMajor ? from.y : from.x;
    w.minorDir = (w.xMajor ? dy : dx) < 0 ? -1 : 1;
    w.minorSize = w.xMajor ? height : width;
    w.errorStep = 2 * int64_t{w.xMajor ? ady : adx};
    w.errorLimit = 2 * int64_t{steps};
    w.error = steps - 1;
    w.inside = true;
    return w;
}

// Calls plot(x, y) for every pixel of the walk that lies on the surface, in order.
template <typename Plot>
void ForEachPixel(LineWalk w, Plot&& plot) {
    const bool dashed = !w.dashes.empty();
    for (int64_t k = 0; k < w.count; ++k) {
        if (w.minor >= 0 && w.minor < w.minorSize && (!dashed || w.dashRun % 2 == 0)) {
            const auto m = static_cast<int32_t>(w.minor);
            if (w.xMajor) plot(w.major, m);
            else plot(m, w.major);
        }
        w.major += w.majorDir;
        w.error += w.errorStep;
        if (w.error >= w.errorLimit) {
            w.error -= w.errorLimit;
            w.minor += w.minorDir;
        }
        if (dashed && --w.dashLeft == 0) {
            w.dashRun = (w.dashRun + 1) % w.dashes.size();
            w.dashLeft = w.dashes[w.dashRun];
        }
    }
}

template <typename Plot>
void ForEachLinePixel(platform::DevicePoint from, platform::DevicePoint to, int32_t width, int32_t height,
                      int32_t dashStyle, Plot&& plot) {
    ForEachPixel(PlanLineWalk(from, to, width, height, dashStyle), plot);
}

// Appends to `out` the pixels of the line that lie in [0, width) x [0, height).
void AppendLinePixels(platform::DevicePoint from, platform::DevicePoint to, int32_t width, int32_t height,
                      int32_t dashStyle, std::vector<platform::DevicePoint>& out);

}  // namespace DuzezEvivaDiroduv::qt
