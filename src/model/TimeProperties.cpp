// The members of Time axes: the exact range limits (Doubles; the Single
// range properties read and write the nearest Single of the same values) and
// the time zone of labels and readouts.
#include <cmath>

#include "model/ControlCore.h"
#include "model/StoreAndNotify.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "plot/TimeText.h"
#include "plot/ZoneRules.h"
#include "scaling/AxisKind.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr float kUnset = -99999.0f;

// One limit of one axis: its Single view and full-range fields.
template <class Control>
auto& ViewField(Control& c, bool isX, bool isMin) {
    auto& a = c.axes;
    return isX ? (isMin ? a.XViewMin : a.XViewMax) : (isMin ? a.YViewMin : a.YViewMax);
}

double Origin(const ControlCore& c, bool isX) { return isX ? c.axes.XTimeOrigin : c.axes.YTimeOrigin; }

double ExactLimit(const ControlCore& c, bool isX, bool isMin) {
    const float v = ViewField(c, isX, isMin);
    if (!c.IsTimeAxisOf(isX) || v == kUnset) return v;
    return Origin(c, isX) + v;
}

void SetExactLimit(ControlCore& c, bool isX, bool isMin, double value) {
    float& view = ViewField(c, isX, isMin);
    float& full = isX ? (isMin ? c.axes.XFullMin : c.axes.XFullMax) : (isMin ? c.axes.YFullMin : c.axes.YFullMax);
    if (!c.IsTimeAxisOf(isX) || value == kUnset) {
        view = full = ToSingle(value);
    } else {
        if (!std::isfinite(value)) Raise(ErrorNumber::InvalidPropertyValue);
        // The origin comes to the new limit unless the other limit is near
        // enough to share it without losing the range's precision.
        const double t = value - Origin(c, isX);
        const float other = ViewField(c, isX, !isMin);
        const double width = std::fabs(t - other);
        const bool shared = other != kUnset && std::fabs(t) <= kTimeOriginFarInWidths * width &&
                            std::fabs(other) <= kTimeOriginFarInWidths * width;
        if (!shared) c.MoveTimeOrigin(isX, std::floor(t));
        view = full = ToSingle(value - Origin(c, isX));
    }
    c.NotifyChanged(isX ? (isMin ? "XAxisMin" : "XAxisMax") : (isMin ? "YAxisMin" : "YAxisMax"));
}

}  // namespace

double ControlCore::XAxisMinExact() const { return ExactLimit(*this, true, true); }
void ControlCore::XAxisMinExact(double value) { SetExactLimit(*this, true, true, value); }
double ControlCore::XAxisMaxExact() const { return ExactLimit(*this, true, false); }
void ControlCore::XAxisMaxExact(double value) { SetExactLimit(*this, true, false, value); }
double ControlCore::YAxisMinExact() const { return ExactLimit(*this, false, true); }
void ControlCore::YAxisMinExact(double value) { SetExactLimit(*this, false, true, value); }
double ControlCore::YAxisMaxExact() const { return ExactLimit(*this, false, false); }
void ControlCore::YAxisMaxExact(double value) { SetExactLimit(*this, false, false, value); }

std::string ControlCore::TimeZone() const { return cfg.TimeZone; }

// An unknown zone is refused (380) and the one in use stays.
void ControlCore::TimeZone(const std::string& value) {
    std::shared_ptr<const ZoneRules> rules;
    if (!value.empty()) {
        std::string error;
        std::optional<ZoneRules> loaded = ZoneRules::Load(value, error);
        if (!loaded) Raise(ErrorNumber::InvalidPropertyValue, "orGraph", error);
        rules = std::make_shared<const ZoneRules>(std::move(*loaded));
    }
    zone_ = std::move(rules);
    StoreAndNotify(*this, cfg.TimeZone, value, "TimeZone");
}

const ZoneRules& ControlCore::Zone() const {
    static const ZoneRules utc = ZoneRules::Utc();
    return zone_ ? *zone_ : utc;
}

std::string ControlCore::TimeText(double seconds) const { return IsoTimeText(seconds, Zone()); }

}  // namespace DuzezEvivaDiroduv
