// The four navigation scroll bars. Each rests at 0; a move to either end asks
// for one pan or zoom step of its axis, after which the handler puts the bar
// back, which raises the bar's Change once more: ScrollBusy turns that nested
// call into nothing.
#include <exception>

#include "interaction/ZoomAxis.h"

namespace DuzezEvivaDiroduv {

using platform::ScrollId;
using zoom::StoreLimit;
using zoom::ZoomAxis;

namespace {

enum class Anchor { Centre, LowFixed, HighFixed };

// Clears a Boolean guard however the scope is left.
class GuardReset {
public:
    explicit GuardReset(bool& flag) : flag_(flag) {}
    ~GuardReset() { flag_ = false; }
    GuardReset(const GuardReset&) = delete;
    GuardReset& operator=(const GuardReset&) = delete;

private:
    bool& flag_;
};

// New limits of one pan step; raises when they cannot be stored.
void PanLimits(const ZoomAxis& a, bool vertical, int16_t value, float& lo, float& hi) {
    double d;
    double tmin = 0, tmax = 0;
    if (a.LogLinear()) {
        tmin = a.Forward(a.ViewMin());
        tmax = a.Forward(a.ViewMax());
        d = (tmax - tmin) / 8;
        if (d > 1.0) d = 1.0;  // one power of the base at most
    } else {
        d = (static_cast<double>(a.ViewMax()) - a.ViewMin()) / 4;
    }
    if (vertical ? value > 0 : value < 0) d = -d;
    if (a.LogLinear()) {
        lo = StoreLimit(a.Inverse(tmin + d));
        hi = StoreLimit(a.Inverse(tmax + d));
    } else {
        lo = StoreLimit(a.ViewMin() + d);
        hi = StoreLimit(a.ViewMax() + d);
    }
}

void PanStep(ControlCore& c, const ZoomAxis& a, ScrollId id, bool vertical) {
    if (c.zoom.ScrollBusy) return;
    c.zoom.ScrollBusy = true;
    GuardReset guard(c.zoom.ScrollBusy);
    platform::ScrollBar& bar = c.Site().Scroll(id);
    float lo = 0, hi = 0;
    try {
        PanLimits(a, vertical, bar.Value(), lo, hi);
    } catch (const std::exception&) {
        // Limits that cannot be held (far beyond the data on a LogLinear
        // axis, or near the largest Single) leave the view where it is.
        bar.SetValue(0);
        return;
    }
    a.ViewMin() = lo;
    a.ViewMax() = hi;
    bar.SetValue(0);
    c.Refresh();
    c.zoom.ScrollBusy = false;
    c.Events().ZoomChanged();
}

void ZoomStep(ControlCore& c, const ZoomAxis& a, ScrollId id, Anchor anchor) {
    if (c.zoom.ScrollBusy) return;
    try {
        platform::ScrollBar& bar = c.Site().Scroll(id);
        double lo = a.Coordinate(a.ViewMin()), hi = a.Coordinate(a.ViewMax());
        const double full = a.Coordinate(a.FullMax()) - a.Coordinate(a.FullMin());
        const double r = Divide(hi - lo, full);
        const int16_t value = bar.Value();
        if ((value > 0 && r <= 0.001) || (value < 0 && r > 1000)) return;

        c.zoom.ScrollBusy = true;
        GuardReset guard(c.zoom.ScrollBusy);
        const double w = hi - lo;
        const double d = value < 0 ? -w / 6 : w / 8;
        switch (anchor) {
            case Anchor::Centre: lo += d; hi -= d; break;
            case Anchor::LowFixed: hi -= 2 * d; break;
            case Anchor::HighFixed: lo += 2 * d; break;
        }
        // Stored one after the other: a fault on the second keeps the first.
        a.ViewMin() = a.StoredLimit(lo);
        a.ViewMax() = a.StoredLimit(hi);
        bar.SetValue(0);
        c.Refresh();
    } catch (const std::exception&) {
        return;  // the step ends quietly: no redraw, no event
    }
    c.Events().ZoomChanged();
}

Anchor XAnchor(int32_t type) {
    if (type == ZoomXCentre) return Anchor::Centre;
    return type == ZoomXLeft ? Anchor::LowFixed : Anchor::HighFixed;
}
Anchor YAnchor(int32_t type) {
    if (type == ZoomyCentre) return Anchor::Centre;
    return type == ZoomYBottom ? Anchor::LowFixed : Anchor::HighFixed;
}

}  // namespace

void ControlCore::HScroll_pan_Change() {
    PanStep(*this, zoom::XAxisOf(*this), ScrollId::HScroll_pan, false);
}
void ControlCore::VScroll_pan_Change() {
    PanStep(*this, zoom::YAxisOf(*this), ScrollId::VScroll_pan, true);
}
void ControlCore::HScroll_zoom_Change() {
    ZoomStep(*this, zoom::XAxisOf(*this), ScrollId::HScroll_zoom, XAnchor(zoom.ZoomXType));
}
void ControlCore::VScroll_zoom_Change() {
    ZoomStep(*this, zoom::YAxisOf(*this), ScrollId::VScroll_zoom, YAnchor(zoom.ZoomYType));
}

}  // namespace DuzezEvivaDiroduv
