// Axis settings. The range properties write both the view and the full
// range, so that a host-set range is also where a zoom reset returns to.
#include <cmath>

#include "model/ControlCore.h"
#include "model/StoreAndNotify.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "scaling/AxisKind.h"

namespace DuzezEvivaDiroduv {

namespace {
// Turns host writes of axis settings into the state that scaling and drawing read. Plain settings
// pass straight to StoreAndNotify, while ranges, bases, cutoffs and axis types need extra work to
// keep dependent fields in step. On a Time axis the range limits go through the exact accessors,
// because the stored fields count from a movable origin.
void SetRange(ControlCore& c, float& view, float& full, float value, const char* name) {
    view = value;
    full = value;
    c.NotifyChanged(name);
}

// A base of 0 or less has no logarithm: the write is dropped silently.
void SetBase(ControlCore& c, float& base, float& baseLn, float value, const char* name) {
    // Written as a negated test so that a NaN is dropped too.
    if (!(value > 0)) return;
    base = value;
    c.NotifyChanged(name);
    // CutoffFor takes this logarithm along with the base, so the two must change together; a base
    // of 2 stores about 0.6931.
    baseLn = static_cast<float>(std::log(static_cast<double>(value)));
}
}  // namespace

// On a Time axis the result is narrowed from a Double: near 1,700,000,000 seconds neighbouring
// Singles lie 128 seconds apart, so callers that need the precise limit use XAxisMinExact.
float ControlCore::XAxisMin() const { return IsTimeAxis(axes.XAxisType) ? ToSingle(XAxisMinExact()) : axes.XViewMin; }
void ControlCore::XAxisMin(float value) {
    // Returns here because SetRange would store the absolute time in fields that hold seconds
    // after the origin.
    if (IsTimeAxis(axes.XAxisType)) return XAxisMinExact(value);
    SetRange(*this, axes.XViewMin, axes.XFullMin, value, "XAxisMin");
}
float ControlCore::XAxisMax() const { return IsTimeAxis(axes.XAxisType) ? ToSingle(XAxisMaxExact()) : axes.XViewMax; }
void ControlCore::XAxisMax(float value) {
    if (IsTimeAxis(axes.XAxisType)) return XAxisMaxExact(value);
    SetRange(*this, axes.XViewMax, axes.XFullMax, value, "XAxisMax");
}
float ControlCore::YAxisMin() const { return IsTimeAxis(axes.YAxisType) ? ToSingle(YAxisMinExact()) : axes.YViewMin; }
void ControlCore::YAxisMin(float value) {
    if (IsTimeAxis(axes.YAxisType)) return YAxisMinExact(value);
    SetRange(*this, axes.YViewMin, axes.YFullMin, value, "YAxisMin");
}
float ControlCore::YAxisMax() const { return IsTimeAxis(axes.YAxisType) ? ToSingle(YAxisMaxExact()) : axes.YViewMax; }
void ControlCore::YAxisMax(float value) {
    if (IsTimeAxis(axes.YAxisType)) return YAxisMaxExact(value);
    SetRange(*this, axes.YViewMax, axes.YFullMax, value, "YAxisMax");
}

// Leaving a Time axis brings its range back to plain seconds (origin 0); the
// data stay as registered, as with any change of type.
int32_t ControlCore::XAxisType() const { return axes.XAxisType; }
void ControlCore::XAxisType(int32_t value) {
    // Moving by minus the origin leaves it at 0 and shifts the coordinates the other way: with an
    // origin of 1000, a view limit of 5 becomes 1005. This runs before the new type is stored and
    // reported, while the axis still counts as Time.
    if (IsTimeAxis(axes.XAxisType) && !IsTimeAxis(value)) MoveTimeOrigin(true, -axes.XTimeOrigin);
    StoreAndNotify(*this, axes.XAxisType, value, "XAxisType");
}
int32_t ControlCore::YAxisType() const { return axes.YAxisType; }
void ControlCore::YAxisType(int32_t value) {
    if (IsTimeAxis(axes.YAxisType) && !IsTimeAxis(value)) MoveTimeOrigin(false, -axes.YTimeOrigin);
    StoreAndNotify(*this, axes.YAxisType, value, "YAxisType");
}

float ControlCore::XAxisCutoff() const { return axes.XAxisCutoff; }
void ControlCore::XAxisCutoff(float value) {
    // The host's value is rounded down to a power of the base, so 50 reads back as 10 with base 10
    // and as 32 with base 2. A later base write does not redo this, so set the base first.
    axes.XAxisCutoff = CutoffFor(value, axes.XBaseLog, axes.XBaseLn);
    NotifyChanged("XAxisCutoff");
}
float ControlCore::YAxisCutoff() const { return axes.YAxisCutoff; }
void ControlCore::YAxisCutoff(float value) {
    axes.YAxisCutoff = CutoffFor(value, axes.YBaseLog, axes.YBaseLn);
    NotifyChanged("YAxisCutoff");
}

float ControlCore::XBaseLog() const { return axes.XBaseLog; }
void ControlCore::XBaseLog(float value) { SetBase(*this, axes.XBaseLog, axes.XBaseLn, value, "XBaseLog"); }
float ControlCore::YBaseLog() const { return axes.YBaseLog; }
void ControlCore::YBaseLog(float value) { SetBase(*this, axes.YBaseLog, axes.YBaseLn, value, "YBaseLog"); }

float ControlCore::XTickInterval() const { return axes.XTickInterval; }
void ControlCore::XTickInterval(float value) {
    StoreAndNotify(*this, axes.XTickInterval, value, "XTickInterval");
}
float ControlCore::YTickInterval() const { return axes.YTickInterval; }
void ControlCore::YTickInterval(float value) {
    StoreAndNotify(*this, axes.YTickInterval, value, "YTickInterval");
}

// Returned by value: editing the result changes only the caller's copy, and the text must be
// written back.
std::string ControlCore::XAxisLabel() const { return axes.XAxisLabel; }
void ControlCore::XAxisLabel(const std::string& value) {
    StoreAndNotify(*this, axes.XAxisLabel, value, "XAxisLabel");
}
std::string ControlCore::YAxisLabel() const { return axes.YAxisLabel; }
void ControlCore::YAxisLabel(const std::string& value) {
    StoreAndNotify(*this, axes.YAxisLabel, value, "YAxisLabel");
}

float ControlCore::XAxisLeftMargin() const { return axes.XAxisLeftMargin; }
void ControlCore::XAxisLeftMargin(float value) {
    StoreAndNotify(*this, axes.XAxisLeftMargin, value, "XAxisLeftMargin");
}
float ControlCore::XAxisRightMargin() const { return axes.XAxisRightMargin; }
void ControlCore::XAxisRightMargin(float value) {
    StoreAndNotify(*this, axes.XAxisRightMargin, value, "XAxisRightMargin");
}
float ControlCore::YAxisTopMargin() const { return axes.YAxisTopMargin; }
void ControlCore::YAxisTopMargin(float value) {
    StoreAndNotify(*this, axes.YAxisTopMargin, value, "YAxisTopMargin");
}
float ControlCore::YAxisBottomMargin() const { return axes.YAxisBottomMargin; }
void ControlCore::YAxisBottomMargin(float value) {
    StoreAndNotify(*this, axes.YAxisBottomMargin, value, "YAxisBottomMargin");
}

// Written by every drawing; 0 until the first one.
float ControlCore::XAxisScale() const { return geo.XAxisScale; }
// Drawing units per transformed unit: at a scale of 20, a value 3 units above the view's lower
// edge is drawn 60 above the plot's bottom.
float ControlCore::YAxisScale() const { return geo.YAxisScale; }

}  // namespace DuzezEvivaDiroduv
