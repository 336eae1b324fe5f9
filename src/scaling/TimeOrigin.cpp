// The origin of a Time axis. Seconds since 1970 are near 1.8e9 today, where
// a Single steps by 128 s; the control's views and plot geometry are Singles,
// so a Time axis holds every coordinate as seconds after an origin (a double)
// and moves the origin to the view whenever the view lies so far from it that
// its own width would lose precision. The data are doubles and move exactly.
#include <cmath>
#include <utility>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/GroupPoints.h"
#include "scaling/AxisKind.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr float kUnset = -99999.0f;
constexpr double kMissingBelow = -1e30;

struct TimeAxisRef {
    double& origin;
    float &viewMin, &viewMax, &fullMin, &fullMax;
    double &exactMin, &exactMax;
    int32_t type;
    float& tvLow;
    float& tvHigh;
};

TimeAxisRef AxisOf(ControlCore& c, bool isX) {
    auto& a = c.axes;
    auto& tv = c.geo.TransformedView;
    if (isX)
        return {a.XTimeOrigin, a.XViewMin, a.XViewMax, a.XFullMin, a.XFullMax, a.XFullExactMin, a.XFullExactMax,
                a.XAxisType, tv[1], tv[2]};
    return {a.YTimeOrigin, a.YViewMin, a.YViewMax, a.YFullMin, a.YFullMax, a.YFullExactMin, a.YFullExactMax,
            a.YAxisType, tv[3], tv[4]};
}

// A full-range limit relative to the origin: exact while the kept seconds
// still round to the Single (nothing has set the range anew since).
double FullLimit(float single, double exact, double origin) {
    if (single == kUnset) return single;
    return ToSingle(exact - origin) == single ? exact - origin : single;
}

void ShiftLimit(float& v, double delta) {
    if (v != kUnset) v = ToSingle(static_cast<double>(v) - delta);
}

void ShiftValue(double& v, double delta) {
    if (v > kMissingBelow && std::isfinite(v)) v -= delta;
}

}  // namespace

void ControlCore::MoveTimeOrigin(bool isX, double delta) {
    if (delta == 0 || !std::isfinite(delta)) return;
    TimeAxisRef a = AxisOf(*this, isX);
    const double before = a.origin;
    a.origin += delta;
    for (float* v : {&a.viewMin, &a.viewMax}) ShiftLimit(*v, delta);
    for (auto [single, exact] : {std::pair{&a.fullMin, &a.exactMin}, std::pair{&a.fullMax, &a.exactMax}}) {
        if (*single == kUnset) continue;
        *exact = before + FullLimit(*single, *exact, before);
        *single = ToSingle(*exact - a.origin);
    }
    a.tvLow = ToSingle(a.tvLow - delta);
    a.tvHigh = ToSingle(a.tvHigh - delta);
    auto shiftView = [&](ViewRange& v) {
        (isX ? v.XMin : v.YMin) -= delta;
        (isX ? v.XMax : v.YMax) -= delta;
    };
    shiftView(gesture.atPress);
    for (auto* list : {&gesture.back, &gesture.forward})
        for (ViewRange& v : *list) shiftView(v);

    if (isX) {
        for (int32_t g = 1; g <= store.GroupCount; ++g) {
            const int32_t points = PointsOfGroup(store, g);
            if (points < 1 || !store.XData.Contains(g, points)) continue;
            double* x = &store.XData.at(g, 1);
            for (int32_t j = 0; j < points; ++j) ShiftValue(x[j], delta);
        }
        return;
    }
    for (int32_t s = 1; s <= store.SeriesCount; ++s) {
        if (store.MaxPoints < 1 || !store.YData.Contains(s, store.MaxPoints)) continue;
        double* y = &store.YData.at(s, 1);
        for (int32_t j = 0; j < store.MaxPoints; ++j) ShiftValue(y[j], delta);
    }
}

double ControlCore::TimeOriginNear(bool isX, double lo, double hi) {
    if (!IsTimeAxisOf(isX)) return 0;
    const double width = hi - lo;
    if (!(width > 0) || !std::isfinite(width)) return 0;
    if (std::max(std::fabs(lo), std::fabs(hi)) <= kTimeOriginFarInWidths * width) return 0;
    // Whole seconds keep the origin a plain number; a view narrower than a
    // second takes its own start.
    const double delta = width >= 1 ? std::floor(lo) : lo;
    MoveTimeOrigin(isX, delta);
    return delta;
}

double ControlCore::TimeOriginAt(bool isX, double lo) {
    if (!IsTimeAxisOf(isX) || !std::isfinite(lo)) return 0;
    const double delta = std::floor(lo);
    MoveTimeOrigin(isX, delta);
    return delta;
}

void ControlCore::TimeOriginForData(bool isX, double least) {
    const TimeAxisRef a = AxisOf(*this, isX);
    if (!IsTimeAxis(a.type) || !std::isfinite(least)) return;
    // A range the host set keeps the origin that holds it.
    if (a.viewMin != kUnset && a.viewMax != kUnset && a.viewMin < a.viewMax) return;
    MoveTimeOrigin(isX, std::floor(least) - a.origin);
}

ViewRange ControlCore::FullView() const {
    ControlCore& c = const_cast<ControlCore&>(*this);
    const TimeAxisRef x = AxisOf(c, true), y = AxisOf(c, false);
    auto lo = [](const TimeAxisRef& a) { return IsTimeAxis(a.type) ? FullLimit(a.fullMin, a.exactMin, a.origin) : a.fullMin; };
    auto hi = [](const TimeAxisRef& a) { return IsTimeAxis(a.type) ? FullLimit(a.fullMax, a.exactMax, a.origin) : a.fullMax; };
    return {lo(x), hi(x), lo(y), hi(y)};
}

void ControlCore::KeepTimePrecision() {
    for (bool isX : {true, false}) {
        const TimeAxisRef a = AxisOf(*this, isX);
        if (a.viewMin == kUnset || a.viewMax == kUnset) continue;
        TimeOriginNear(isX, a.viewMin, a.viewMax);
    }
}

}  // namespace DuzezEvivaDiroduv
