// Cohen-Sutherland clipping of a segment against an axis-parallel rectangle
// (left, right, top, bottom; y downwards). Points on an edge are inside.
#include "model/ControlCore.h"
#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv {

namespace {
using render::kOutLeft, render::kOutRight, render::kOutTop;

// Exact arithmetic ends after at most two clips per end; rounding to Single
// can in rare cases nudge a clipped point back across an edge. Bounding the
// rounds keeps such input from looping: the segment then counts as outside.
constexpr int kMaxClipRounds = 16;
}  // namespace

int32_t ControlCore::OutCode(float x, float y, const Quad& rect) { return render::RegionCode(x, y, rect); }

int32_t ControlCore::ClipLine(float& x1, float& y1, float& x2, float& y2, const Quad& rect) {
    float ax = x1, ay = y1, bx = x2, by = y2;
    int32_t codeA = OutCode(ax, ay, rect);
    int32_t codeB = OutCode(bx, by, rect);

    for (int round = 0; (codeA | codeB) != 0; ++round) {
        if ((codeA & codeB) != 0 || round == kMaxClipRounds) return -1;

        const bool clipA = codeA != 0;
        const int32_t code = clipA ? codeA : codeB;
        const double dx1 = ax, dy1 = ay, dx2 = bx, dy2 = by;
        double px, py;
        if (code & kOutLeft) {
            px = rect[1];
            py = dy1 + (dy2 - dy1) * (px - dx1) / (dx2 - dx1);
        } else if (code & kOutRight) {
            px = rect[2];
            py = dy1 + (dy2 - dy1) * (px - dx1) / (dx2 - dx1);
        } else if (code & kOutTop) {
            py = rect[3];
            px = dx1 + (dx2 - dx1) * (py - dy1) / (dy2 - dy1);
        } else {
            py = rect[4];
            px = dx1 + (dx2 - dx1) * (py - dy1) / (dy2 - dy1);
        }

        if (clipA) {
            ax = static_cast<float>(px);
            ay = static_cast<float>(py);
            codeA = OutCode(ax, ay, rect);
        } else {
            bx = static_cast<float>(px);
            by = static_cast<float>(py);
            codeB = OutCode(bx, by, rect);
        }
    }

    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    return 0;
}

}  // namespace DuzezEvivaDiroduv
