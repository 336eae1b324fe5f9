#include "CosmeticLine.h"

#include <algorithm>

namespace DuzezEvivaDiroduv::qt {

namespace {
// On/off run lengths of the cosmetic dash styles, in pixels.
std::span<const int> DashPattern(int32_t style) {
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {3, 3};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case 1: return kDash;
    case 2: return kDot;
    case 3: return kDashDot;
    case 4: return kDashDotDot;
    default: return {};
    }
}

int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }
}  // namespace

LineWalk PlanLineWalk(platform::DevicePoint from, platform::DevicePoint to, int32_t width, int32_t height,
                      int32_t dashStyle) {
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

    // The offset at step i is floor((2 i |delta| + steps - 1) / (2 steps)):
    // the nearest pixel, ties towards the start. Quotient and remainder of
    // that fraction are the walk's state; each step adds 2 |delta| to the
    // numerator, which moves the quotient by at most one. Ends may lie
    // anywhere in the 32-bit plane, so a clipped start needs wide arithmetic.
    const int64_t slope = Magnitude(minorDelta);
    w.errorStep = 2 * slope;
    w.errorLimit = 2 * steps;
    int64_t offset = 0;
    if (first == 0) {
        w.error = steps - 1;
    } else {
        const __int128 numerator = static_cast<__int128>(2 * first) * slope + (steps - 1);
        offset = static_cast<int64_t>(numerator / w.errorLimit);
        w.error = static_cast<int64_t>(numerator % w.errorLimit);
    }
    w.minorDir = minorDelta < 0 ? -1 : 1;
    w.minor = minorStart + w.minorDir * offset;

    w.dashes = DashPattern(dashStyle);
    if (!w.dashes.empty()) {
        int64_t period = 0;
        for (int run : w.dashes) period += run;
        int64_t pos = first % period;
        while (pos >= w.dashes[w.dashRun]) pos -= w.dashes[w.dashRun++];
        w.dashLeft = w.dashes[w.dashRun] - pos;
    }
    return w;
}

void AppendLinePixels(platform::DevicePoint from, platform::DevicePoint to, int32_t width, int32_t height,
                      int32_t dashStyle, std::vector<platform::DevicePoint>& out) {
    ForEachLinePixel(from, to, width, height, dashStyle,
                     [&](int32_t x, int32_t y) { out.push_back(platform::DevicePoint{x, y}); });
}

}  // namespace DuzezEvivaDiroduv::qt
