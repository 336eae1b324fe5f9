/*
 * Clips a segment by narrowing the stretch from enter to leave, as fractions of its length,
 * against each side of the box.
 */
#include "plot/FarPositions.h"

#include <algorithm>
#include <cmath>

namespace DuzezEvivaDiroduv {

bool CutSegmentToFarLimit(double& x1, double& y1, double& x2, double& y2) {
    // Parametric clipping against the four sides of the box.
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + kFarLimit, kFarLimit - x1, y1 + kFarLimit, kFarLimit - y1};
    double enter = 0, leave = 1;
    for (int k = 0; k < 4; ++k) {
        // Parallel to this side: outside it nothing remains, inside it sets no bound.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) {
            if (r > leave) return false;
            enter = std::max(enter, r);
        } else {
            if (r < enter) return false;
            leave = std::min(leave, r);
        }
    }
    // The start is copied because x1 and y1 are overwritten before the far end is computed from
    // them.
    const double ox = x1, oy = y1;
    x1 = WithinFarLimit(ox + enter * dx);
    y1 = WithinFarLimit(oy + enter * dy);
    x2 = WithinFarLimit(ox + leave * dx);
    y2 = WithinFarLimit(oy + leave * dy);
    return true;
}

}  // namespace DuzezEvivaDiroduv
