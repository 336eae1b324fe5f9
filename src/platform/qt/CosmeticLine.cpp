/*
 * Holds the dash table and the set-up for walks that enter the surface late or are dashed;
 * AppendLinePixels runs a whole walk into a vector.
 */
#include "CosmeticLine.h"

#include <span>
#include <algorithm>

namespace DuzezEvivaDiroduv::qt {

std::span<const int> DashRuns(int32_t style) {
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

namespace detail {

void StartLate(LineWalk& w, int64_t first, int64_t slope, int64_t steps) {
    // Ends may lie anywhere in the 32-bit plane: wide arithmetic.
    const __int128 numerator = static_cast<__int128>(2 * first) * slope + (steps - 1);
    // With first 3, slope 2 and steps 5 the numerator is 16 and the limit 10: minor moves by 1 and
    // error starts at 6.
    w.minor += w.minorDir * static_cast<int64_t>(numerator / w.errorLimit);
    w.error = static_cast<int64_t>(numerator % w.errorLimit);
}

// The style must be 1 to 4, since an empty run list makes the period 0. Style 3 at step 40: 40 %
// 24 = 16, less 9 and 6 is 1, so 2 pixels of run 2 are left.
void StartDashes(LineWalk& w, int32_t style, int64_t first) {
    w.dashes = DashRuns(style);
    w.dashRun = 0;
    int64_t period = 0;
    for (int run : w.dashes) period += run;
    int64_t pos = first % period;
    while (pos >= w.dashes[w.dashRun]) pos -= w.dashes[w.dashRun++];
    w.dashLeft = w.dashes[w.dashRun] - pos;
}

}  // namespace detail

void AppendLinePixels(platform::DevicePoint from, platform::DevicePoint to, int32_t width, int32_t height,
                      int32_t dashStyle, std::vector<platform::DevicePoint>& out) {
    ForEachLinePixel(from, to, width, height, dashStyle,
                     [&](int32_t x, int32_t y) { out.push_back(platform::DevicePoint{x, y}); });
}

}  // namespace DuzezEvivaDiroduv::qt
