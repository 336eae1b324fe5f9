// The automatic axis range: when the host has left an axis range unset, the
// drawing takes it from the registered data and keeps it as the view and the
// full range. A range of zero width (one value, or all values equal) and an
// axis without any present value are widened, so the chart can still be
// scaled and the values lie inside it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/GroupPoints.h"
#include "plot/ViewLimits.h"
#include "scaling/AxisKind.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr float kUnset = -99999.0f;
constexpr double kMissingBelow = -1e30;

// The smallest and largest present value, in transformed units, as Singles
// the way the range keeps them, and exactly.
struct Extent {
    bool found = false;
    float low = kUnset, high = kUnset;
    double exactLow = 0, exactHigh = 0;

    void Take(double v) {
        if (!(v > kMissingBelow) || !std::isfinite(v)) return;
        float f = ToSingle(v);
        if (!found || f < low) low = f;
        if (!found || f > high) high = f;
        if (!found || v < exactLow) exactLow = v;
        if (!found || v > exactHigh) exactHigh = v;
        found = true;
    }
};

struct AxisRange {
    float& viewMin;
    float& viewMax;
    float& fullMin;
    float& fullMax;
    int32_t type;
    float base;
    float lnBase;
    float cutoff;
    float tickInterval;
};

bool IsAutomatic(float low, float high) { return low == kUnset || high == kUnset || !(low < high); }

// Opens a range of zero width around its value t: by one tick step on a
// linear axis, by one unit (a factor of the base) on a LogLinear one, or by a
// tenth of the value where the step is lost in the Single's precision.
void Widen(double t, double half, float& low, float& high) {
    low = static_cast<float>(t - half);
    high = static_cast<float>(t + half);
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high)) {
        double h = std::max(std::fabs(t) * 0.1, 1.0);
        low = static_cast<float>(t - h);
        high = static_cast<float>(t + h);
    }
    if (!std::isfinite(low)) low = static_cast<float>(t);
    if (!std::isfinite(high)) high = static_cast<float>(t);
}

// The transformed limit t in data units. The round trip through the inverse
// transform and back loses a little to the Single's rounding, which could put
// the drawn limit just inside the extreme value and leave that point outside
// the frame, without its marker; the data limit then moves outwards by the
// smallest steps until it covers the extreme again.
float DataLimitCovering(float t, double extreme, bool lower, const AxisRange& axis) {
    float v = ToSingle(ControlCore::InverseTransform(t, axis.base, axis.cutoff));
    if (!(axis.cutoff > 0) || !std::isfinite(axis.lnBase) || axis.lnBase == 0) return v;
    const float away = lower ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    for (int step = 0; step < 64 && std::isfinite(v); ++step) {
        const float back = TransformedLimit(v, axis.type, axis.cutoff, axis.lnBase);
        if (lower ? back <= extreme : back >= extreme) break;
        v = std::nextafter(v, away);
    }
    return v;
}

// True when the data spread over more than one value (the range was not widened).
bool StoreRange(const Extent& extent, AxisRange axis) {
    float low = extent.found ? extent.low : 0.0f;
    float high = extent.found ? extent.high : 0.0f;
    const bool spread = low < high;
    if (!spread) {
        double step = std::fabs(static_cast<double>(axis.tickInterval));
        if (!IsLinearScale(axis.type) || !(step > 0) || !std::isfinite(step)) step = 1;
        Widen(low, step, low, high);
    }
    if (IsTimeAxis(axis.type) && spread) {
        // Seconds after the origin: the Singles hold the extremes inside.
        if (low > extent.exactLow) low = std::nextafter(low, -std::numeric_limits<float>::infinity());
        if (high < extent.exactHigh) high = std::nextafter(high, std::numeric_limits<float>::infinity());
    }
    if (axis.type == LogLinear) {
        const bool widened = !extent.found || !(extent.low < extent.high);
        low = DataLimitCovering(low, widened ? low : extent.exactLow, true, axis);
        high = DataLimitCovering(high, widened ? high : extent.exactHigh, false, axis);
    }
    axis.viewMin = low;
    axis.viewMax = high;
    axis.fullMin = low;
    axis.fullMax = high;
    return spread;
}

}  // namespace

bool ControlCore::AutomaticRangeY() {
    if (!IsAutomatic(axes.YViewMin, axes.YViewMax)) return false;
    axes.YViewMin = kUnset;
    axes.YViewMax = kUnset;
    Extent extent;
    for (int32_t g = 1; g <= store.GroupCount; ++g) {
        if (!store.GroupTable.Contains(g, 2)) continue;
        const int32_t points = PointsOfGroup(store, g);
        const int32_t last = std::min(store.GroupTable.at(g, 2), store.SeriesCount);
        for (int32_t s = std::max(store.GroupTable.at(g, 1), 1); s <= last; ++s) {
            for (int32_t j = 1; j <= points; ++j) {
                if (store.YData.Contains(s, j)) extent.Take(store.YData.at(s, j));
            }
        }
    }
    return StoreRange(extent, {axes.YViewMin, axes.YViewMax, axes.YFullMin, axes.YFullMax, axes.YAxisType,
                        axes.YBaseLog, axes.YBaseLn, axes.YAxisCutoff, axes.YTickInterval});
}

bool ControlCore::AutomaticRangeX() {
    if (!IsAutomatic(axes.XViewMin, axes.XViewMax)) return false;
    axes.XViewMin = kUnset;
    axes.XViewMax = kUnset;
    Extent extent;
    for (int32_t g = 1; g <= store.GroupCount; ++g) {
        // An X row without series draws nothing and must not stretch the axis.
        if (store.GroupTable.Contains(g, 2) && store.GroupTable.at(g, 2) < store.GroupTable.at(g, 1)) continue;
        const int32_t points = PointsOfGroup(store, g);
        for (int32_t j = 1; j <= points; ++j) {
            if (store.XData.Contains(g, j)) extent.Take(store.XData.at(g, j));
        }
    }
    return StoreRange(extent, {axes.XViewMin, axes.XViewMax, axes.XFullMin, axes.XFullMax, axes.XAxisType,
                        axes.XBaseLog, axes.XBaseLn, axes.XAxisCutoff, axes.XTickInterval});
}

}  // namespace DuzezEvivaDiroduv
