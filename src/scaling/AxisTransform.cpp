// Data values to axis coordinates and back. A LogLinear axis is linear in
// the band |v| < c and logarithmic outside it, symmetric for negative values,
// so data spanning zero and many decades share one axis. A Time axis is
// linear in seconds after its origin, so that coordinates near the view stay
// small and keep their precision in Singles.
#include <cmath>

#include "model/ControlCore.h"
#include "scaling/AxisKind.h"
#include "scaling/MissingValue.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

namespace {
constexpr double kMissing = -1e32;
constexpr double kMissingBelow = -1e30;
constexpr double kNullTolerance = 0.1;

// The platform's natural logarithm: no logarithm of 0 or a negative number.
double NaturalLog(double x) {
    if (!(x > 0)) Raise(ErrorNumber::InvalidProcedureCall);
    return std::log(x);
}

double BandedLog(double v, double cutoff, double baseLn) {
    if (std::fabs(v) < cutoff) return Divide(v, cutoff);
    if (v < 0) return -1.0 - Divide(NaturalLog(Divide(-v, cutoff)), baseLn);
    return 1.0 + Divide(NaturalLog(Divide(v, cutoff)), baseLn);
}

double Power(double base, double exponent) {
    double r = std::pow(base, exponent);
    if (std::isnan(r) && !std::isnan(base) && !std::isnan(exponent))
        Raise(ErrorNumber::InvalidProcedureCall);
    if (std::isinf(r) && std::isfinite(base) && std::isfinite(exponent)) Raise(ErrorNumber::Overflow);
    return r;
}
}  // namespace

double ControlCore::AxisTransformX(double v) const {
    if (v < kMissingBelow) return v;
    if (axes.XAxisType == AxisTypes::linear) return v;
    if (IsTimeAxis(axes.XAxisType)) return v - axes.XTimeOrigin;
    return BandedLog(v, axes.XAxisCutoff, axes.XBaseLn);
}

double ControlCore::AxisTransformY(double v) const {
    if (IsMissingValue(v, cfg.DataNull)) return kMissing;
    if (axes.YAxisType == AxisTypes::linear) return v;
    if (IsTimeAxis(axes.YAxisType)) return v - axes.YTimeOrigin;
    return BandedLog(v, axes.YAxisCutoff, axes.YBaseLn);
}

double ControlCore::AxisTransformX(const Variant& value) const { return AxisTransformX(CDbl(value)); }
double ControlCore::AxisTransformY(const Variant& value) const { return AxisTransformY(CDbl(value)); }

double ControlCore::InverseTransform(double t, double base, double cutoff) {
    double u = t;
    if (t < -1) u = -Power(base, -t - 1);
    else if (t > 1) u = Power(base, t - 1);
    return cutoff * u;
}

double ControlCore::DataValueX(double t) const {
    if (IsTimeAxis(axes.XAxisType)) return t + axes.XTimeOrigin;
    return axes.XAxisType == AxisTypes::LogLinear ? InverseTransform(t, axes.XBaseLog, axes.XAxisCutoff) : t;
}

double ControlCore::DataValueY(double t) const {
    if (IsTimeAxis(axes.YAxisType)) return t + axes.YTimeOrigin;
    return axes.YAxisType == AxisTypes::LogLinear ? InverseTransform(t, axes.YBaseLog, axes.YAxisCutoff) : t;
}

int32_t ControlCore::SeriesIndexOf(int32_t group, int32_t series) const {
    if (group < 1 || group > store.GroupCount || !store.GroupTable.Contains(group, 1)) return 0;
    const int64_t s = static_cast<int64_t>(store.GroupTable.at(group, 1)) + series - 1;  // 64 bits: no overflow
    return s >= 1 && s <= INT32_MAX ? static_cast<int32_t>(s) : 0;
}

bool ControlCore::PointValues(int32_t group, int32_t series, int32_t point, double& x, double& y) const {
    const int32_t global = SeriesIndexOf(group, series);
    if (global == 0 || !store.XData.Contains(group, point) || !store.YData.Contains(global, point)) return false;
    x = DataValueX(store.XData.at(group, point));
    y = DataValueY(store.YData.at(global, point));
    return true;
}

float ControlCore::CutoffFor(float v, float baseLog, float baseLn) {
    if (!(v > 0)) return 1.0f;
    double ratio = Divide(NaturalLog(v), baseLn);
    int32_t k = ToLong(ratio);
    if (baseLog == 10.0f && k <= -6) return 1e-6f;
    float cutoff = ToSingle(Power(baseLog, k));
    if (cutoff > v) cutoff = ToSingle(Power(baseLog, k - 1));
    return cutoff;
}

}  // namespace DuzezEvivaDiroduv
