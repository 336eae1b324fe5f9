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
constexpr double kFarInWidths = 256;  // as the origin's own rule (src/scaling/TimeOrigin.cpp)

struct ExactLimit {
    ControlCore& c;
    bool isX, isMin;
    float& view() const { return isX ? (isMin ? c.axes.XViewMin : c.axes.XViewMax) : (isMin ? c.axes.YViewMin : c.axes.YViewMax); }
    float& full() const { return isX ? (isMin ? c.axes.XFullMin : c.axes.XFullMax) : (isMin ? c.axes.YFullMin : c.axes.YFullMax); }
    float other() const { return isX ? (isMin ? c.axes.XViewMax : c.axes.XViewMin) : (isMin ? c.axes.YViewMax : c.axes.YViewMin); }
    double origin() const { return isX ? c.axes.XTimeOrigin : c.axes.YTimeOrigin; }
    bool time() const { return IsTimeAxis(isX ? c.axes.XAxisType : c.axes.YAxisType); }
    const char* name() const { return isX ? (isMin ? "XAxisMin" : "XAxisMax") : (isMin ? "YAxisMin" : "YAxisMax"); }

    double Get() const {
        const float v = view();
        if (!time() || v == kUnset) return v;
        return origin() + v;
    }

    void Set(double value) {
        if (!time() || value == kUnset) {
            view() = full() = ToSingle(value);
        } else {
            if (!std::isfinite(value)) Raise(ErrorNumber::InvalidPropertyValue);
            // The origin comes to the new limit unless the other limit is
            // near enough to share it without losing the range's precision.
            const double t = value - origin();
            const float o = other();
            const double width = std::fabs(t - o);
            const bool shared = o != kUnset && std::fabs(t) <= kFarInWidths * width && std::fabs(o) <= kFarInWidths * width;
            if (!shared) c.MoveTimeOrigin(isX, std::floor(t));
            view() = full() = ToSingle(value - origin());
        }
        c.NotifyChanged(name());
    }
};

}  // namespace

double ControlCore::XAxisMinExact() const { return ExactLimit{const_cast<ControlCore&>(*this), true, true}.Get(); }
void ControlCore::XAxisMinExact(double value) { ExactLimit{*this, true, true}.Set(value); }
double ControlCore::XAxisMaxExact() const { return ExactLimit{const_cast<ControlCore&>(*this), true, false}.Get(); }
void ControlCore::XAxisMaxExact(double value) { ExactLimit{*this, true, false}.Set(value); }
double ControlCore::YAxisMinExact() const { return ExactLimit{const_cast<ControlCore&>(*this), false, true}.Get(); }
void ControlCore::YAxisMinExact(double value) { ExactLimit{*this, false, true}.Set(value); }
double ControlCore::YAxisMaxExact() const { return ExactLimit{const_cast<ControlCore&>(*this), false, false}.Get(); }
void ControlCore::YAxisMaxExact(double value) { ExactLimit{*this, false, false}.Set(value); }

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
