// The zoom reset, the per-cent placement of the view by the host, and the
// switch that shows or hides the navigation controls.
#include <cmath>

#include "interaction/ZoomAxis.h"

namespace DuzezEvivaDiroduv {

using zoom::StoreLimit;
using zoom::ZoomAxis;

namespace {

// The per-cent tests compare Singles with the Single 0.001, so that a value
// of exactly 0.001 counts as "0.001 or less".
constexpr float kPerCentEpsilon = 0.001f;

// |a - b| as a Single, above the epsilon; a NaN never counts as a change.
bool Differs(float stored, float v) {
    const float diff = static_cast<float>(static_cast<double>(stored) - v);
    return std::fabs(diff) > kPerCentEpsilon;
}

// Moves the view so that its centre lies at v per cent of the full range.
void MoveCentre(ControlCore& c, const ZoomAxis& a, float& stored, float v) {
    if (!Differs(stored, v)) return;
    const double shift =
        (static_cast<double>(a.FullMax()) - a.FullMin()) * (static_cast<double>(v) - stored) / 100;
    const float hi = StoreLimit(a.ViewMax() + shift);
    const float lo = StoreLimit(a.ViewMin() + shift);
    stored = v;
    a.ViewMax() = hi;
    a.ViewMin() = lo;
    c.Refresh();
}

// Widens or narrows the view about its midpoint by v / stored.
void ScaleRange(ControlCore& c, const ZoomAxis& a, float& stored, float v) {
    if (!(Differs(stored, v) && stored > 0 && v > kPerCentEpsilon)) return;
    const double mid = (static_cast<double>(a.ViewMax()) + a.ViewMin()) / 2;
    const double width = (static_cast<double>(a.ViewMax()) - a.ViewMin()) * v / stored;
    const float hi = StoreLimit(mid + width / 2);
    const float lo = StoreLimit(mid - width / 2);
    stored = v;
    a.ViewMax() = hi;
    a.ViewMin() = lo;
    c.Refresh();
}

}  // namespace

void ControlCore::Command_reset_Click() {
    gesture.back.clear();
    gesture.forward.clear();
    ShowView(FullView());
}

void ControlCore::ShowView(const ViewRange& view) {
    // A Time axis brings its origin to the view's start first, so the view
    // comes back as exactly as it was kept.
    ViewRange v = view;
    const double dx = TimeOriginAt(true, v.XMin), dy = TimeOriginAt(false, v.YMin);
    v.XMin -= dx, v.XMax -= dx, v.YMin -= dy, v.YMax -= dy;
    axes.XViewMin = static_cast<float>(v.XMin);
    axes.XViewMax = static_cast<float>(v.XMax);
    axes.YViewMin = static_cast<float>(v.YMin);
    axes.YViewMax = static_cast<float>(v.YMax);
    Refresh();
    Events().ZoomChanged();
}

void ControlCore::ResetZoom() { Command_reset_Click(); }

void ControlCore::XaxisZoomCentre(float value) {
    MoveCentre(*this, zoom::XAxisOf(*this), zoom.XaxisZoomCentre, value);
}
void ControlCore::YAxisZoomCentre(float value) {
    MoveCentre(*this, zoom::YAxisOf(*this), zoom.YAxisZoomCentre, value);
}
void ControlCore::XaxisZoomRange(float value) {
    ScaleRange(*this, zoom::XAxisOf(*this), zoom.XaxisZoomRange, value);
}
void ControlCore::YAxisZoomRange(float value) {
    ScaleRange(*this, zoom::YAxisOf(*this), zoom.YAxisZoomRange, value);
}

void ControlCore::DoZoom(bool value) {
    if (value == cfg.DoZoom) return;
    cfg.DoZoom = value;
    UserControl_Resize();
    Refresh();
    NotifyChanged("DoZoom");
}

void ControlCore::mnuZoom_Click() {
    cfg.DoZoom = !site_.Item(platform::MenuId::mnuZoom).Checked();
    UserControl_Resize();
    Refresh();
    NotifyChanged("DoZoom");
}

}  // namespace DuzezEvivaDiroduv
