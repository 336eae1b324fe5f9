/*
 * Draws the lines that the inline cases of ColumnSpanWriter pass on, feeding steep ones to the
 * pending span column by column and writing the rest directly.
 */
#include "ColumnSpans.h"

namespace DuzezEvivaDiroduv::qt {

void ColumnSpanWriter::Walk(platform::DevicePoint from, platform::DevicePoint to) {
    const LineWalk w = PlanLineWalk(from, to, width_, height_, 0);
    if (w.count == 0) return;
    if (!w.xMajor && w.inside) {
        // Steep lines on the surface: one run per column they pass.
        LineWalk walk = w;
        int32_t column = static_cast<int32_t>(walk.minor), top = walk.major, bottom = walk.major;
        ForEachPixel(walk, [&](int32_t x, int32_t y) {
            if (x != column) {
                Run(column, top, bottom);
                column = x;
                top = bottom = y;
            } else if (y < top) {
                top = y;
            } else if (y > bottom) {
                bottom = y;
            }
        });
        Run(column, top, bottom);
        return;
    }
    // These pixels may land before an older span still pending; with a single colour the order
    // makes no difference.
    ForEachPixel(w, [&](int32_t x, int32_t y) { base_[ptrdiff_t{y} * rowWords_ + x] = colour_; });
}

}  // namespace DuzezEvivaDiroduv::qt
