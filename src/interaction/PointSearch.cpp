// The nearest selectable data point to a click. A plain scan over every
// selectable series (there is no spatial index), so the inner loop works on
// the contiguous rows of the data store instead of checked element access.
#include <algorithm>
#include <cmath>

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

namespace {

// Columns 1..n of a table's row are available when its second dimension
// starts at or before 1; n is clamped to what the row holds.
template <class T>
int32_t UsableColumns(const Array<T>& a, int32_t wanted) {
    if (a.Dims() != 2 || a.LBound(2) > 1) return 0;
    return std::max(0, std::min(wanted, a.UBound(2)));
}

}  // namespace

bool ControlCore::FindNearestPoint(float x, float y, int32_t& group, int32_t& series,
                                    int32_t& point, double& px, double& py) const {
    const SeriesStore& st = store;
    int32_t points = std::min(UsableColumns(st.XData, st.MaxPoints),
                              UsableColumns(st.YData, st.MaxPoints));
    if (points < 1 || st.GroupTable.Dims() != 2) return false;

    const double left = geo.PlotRect[1], bottom = geo.PlotRect[4];
    const double tx0 = geo.TransformedView[1], ty0 = geo.TransformedView[3];
    const double sx = geo.XAxisScale, sy = geo.YAxisScale;
    const double cx = x, cy = y;

    float best = 1e32f;
    bool found = false;
    for (int32_t g = 1; g <= st.GroupCount; ++g) {
        if (!st.GroupTable.Contains(g, 2) || !st.XData.Contains(g, 1)) break;
        const double* xrow = &st.XData.at(g, 1);
        const int32_t first = st.GroupTable.at(g, 1), last = st.GroupTable.at(g, 2);
        for (int32_t s = last; s >= first; --s) {
            if (!st.SeriesSelectable.Contains(s) || st.SeriesSelectable.at(s) == 0) continue;
            if (!st.YData.Contains(s, 1)) continue;
            const double* yrow = &st.YData.at(s, 1);
            for (int32_t p = 0; p < points; ++p) {
                const double yv = yrow[p];
                if (!(yv > -1e30)) continue;
                const double qx = left + (xrow[p] - tx0) * sx;
                const double qy = bottom - (yv - ty0) * sy;
                const double dx = cx - qx, dy = cy - qy;
                const float dist = static_cast<float>(std::sqrt(dx * dx + dy * dy));
                if (dist < best) {
                    best = dist;
                    found = true;
                    group = g;
                    series = s;
                    point = p + 1;
                    px = qx;
                    py = qy;
                }
            }
        }
    }
    return found;
}

}  // namespace DuzezEvivaDiroduv
