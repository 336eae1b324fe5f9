// Axis settings. The range properties write both the view and the full
// range, so that a host-set range is also where a zoom reset returns to.
#include <cmath>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "model/StoreAndNotify.h"

namespace DuzezEvivaDiroduv {

namespace {
void SetRange(GraphControl& c, float& view, float& full, float value, const char* name) {
    view = value;
    full = value;
    c.NotifyChanged(name);
}

// A base of 0 or less has no logarithm: the write is dropped silently.
void SetBase(GraphControl& c, float& base, float& baseLn, float value, const char* name) {
    if (!(value > 0)) return;
    base = value;
    c.NotifyChanged(name);
    baseLn = static_cast<float>(std::log(static_cast<double>(value)));
}
}  // namespace

float GraphControl::XAxisMin() const { return axes.XViewMin; }
void GraphControl::XAxisMin(float value) { SetRange(*this, axes.XViewMin, axes.XFullMin, value, "XAxisMin"); }
float GraphControl::XAxisMax() const { return axes.XViewMax; }
void GraphControl::XAxisMax(float value) { SetRange(*this, axes.XViewMax, axes.XFullMax, value, "XAxisMax"); }
float GraphControl::YAxisMin() const { return axes.YViewMin; }
void GraphControl::YAxisMin(float value) { SetRange(*this, axes.YViewMin, axes.YFullMin, value, "YAxisMin"); }
float GraphControl::YAxisMax() const { return axes.YViewMax; }
void GraphControl::YAxisMax(float value) { SetRange(*this, axes.YViewMax, axes.YFullMax, value, "YAxisMax"); }

int32_t GraphControl::XAxisType() const { return axes.XAxisType; }
void GraphControl::XAxisType(int32_t value) { StoreAndNotify(*this, axes.XAxisType, value, "XAxisType"); }
int32_t GraphControl::YAxisType() const { return axes.YAxisType; }
void GraphControl::YAxisType(int32_t value) { StoreAndNotify(*this, axes.YAxisType, value, "YAxisType"); }

float GraphControl::XAxisCutoff() const { return axes.XAxisCutoff; }
void GraphControl::XAxisCutoff(float value) {
    axes.XAxisCutoff = CutoffFor(value, axes.XBaseLog, axes.XBaseLn);
    NotifyChanged("XAxisCutoff");
}
float GraphControl::YAxisCutoff() const { return axes.YAxisCutoff; }
void GraphControl::YAxisCutoff(float value) {
    axes.YAxisCutoff = CutoffFor(value, axes.YBaseLog, axes.YBaseLn);
    NotifyChanged("YAxisCutoff");
}

float GraphControl::XBaseLog() const { return axes.XBaseLog; }
void GraphControl::XBaseLog(float value) { SetBase(*this, axes.XBaseLog, axes.XBaseLn, value, "XBaseLog"); }
float GraphControl::YBaseLog() const { return axes.YBaseLog; }
void GraphControl::YBaseLog(float value) { SetBase(*this, axes.YBaseLog, axes.YBaseLn, value, "YBaseLog"); }

float GraphControl::XTickInterval() const { return axes.XTickInterval; }
void GraphControl::XTickInterval(float value) {
    StoreAndNotify(*this, axes.XTickInterval, value, "XTickInterval");
}
float GraphControl::YTickInterval() const { return axes.YTickInterval; }
void GraphControl::YTickInterval(float value) {
    StoreAndNotify(*this, axes.YTickInterval, value, "YTickInterval");
}

std::string GraphControl::XAxisLabel() const { return axes.XAxisLabel; }
void GraphControl::XAxisLabel(const std::string& value) {
    StoreAndNotify(*this, axes.XAxisLabel, value, "XAxisLabel");
}
std::string GraphControl::YAxisLabel() const { return axes.YAxisLabel; }
void GraphControl::YAxisLabel(const std::string& value) {
    StoreAndNotify(*this, axes.YAxisLabel, value, "YAxisLabel");
}

float GraphControl::XAxisLeftMargin() const { return axes.XAxisLeftMargin; }
void GraphControl::XAxisLeftMargin(float value) {
    StoreAndNotify(*this, axes.XAxisLeftMargin, value, "XAxisLeftMargin");
}
float GraphControl::XAxisRightMargin() const { return axes.XAxisRightMargin; }
void GraphControl::XAxisRightMargin(float value) {
    StoreAndNotify(*this, axes.XAxisRightMargin, value, "XAxisRightMargin");
}
float GraphControl::YAxisTopMargin() const { return axes.YAxisTopMargin; }
void GraphControl::YAxisTopMargin(float value) {
    StoreAndNotify(*this, axes.YAxisTopMargin, value, "YAxisTopMargin");
}
float GraphControl::YAxisBottomMargin() const { return axes.YAxisBottomMargin; }
void GraphControl::YAxisBottomMargin(float value) {
    StoreAndNotify(*this, axes.YAxisBottomMargin, value, "YAxisBottomMargin");
}

// Written by every drawing; 0 until the first one.
float GraphControl::XAxisScale() const { return geo.XAxisScale; }
float GraphControl::YAxisScale() const { return geo.YAxisScale; }

}  // namespace DuzezEvivaDiroduv
