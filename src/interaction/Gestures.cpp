// Zoom and pan as in a modern plot window, beyond the interface's step bars
// (switched on by MouseZoom): the wheel about the cursor, a box drawn with
// the left button, a drag with the middle button (or Shift and the left),
// keys, and a history of views. LogLinear axes move in their transformed
// units, as the steps do. Every change ends like a step: the view stored,
// one redraw (which also brings the location strips up to date), one
// ZoomChanged. The press itself still selects as it always did.
//
// The box and the hover mark are drawn in not-XOR on the surface, so drawing
// them twice leaves the chart as it was; a drawing erases them with the rest.
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "interaction/ZoomAxis.h"
#include "model/ContinueOnError.h"

namespace DuzezEvivaDiroduv {

using zoom::ZoomAxis;

namespace {

constexpr float kDragThreshold = 4 * 15;  // twips: 4 screen pixels
constexpr double kWheelFactor = 0.8;      // the view's width after one notch in
constexpr double kKeyPanShare = 0.1;
constexpr double kWidestZoomOut = 10;     // views at most ten full ranges wide
constexpr double kNarrowestInUlps = 64;   // views a Single still resolves
constexpr size_t kHistoryDepth = 64;
constexpr int16_t kLeft = 1, kMiddle = 4;
constexpr int16_t kShift = 1, kCtrl = 2, kAlt = 4;
constexpr int32_t kHoverHalf = 42;        // the hover square, drawing units

struct Span {
    double lo, hi;
};

Span TransformedFull(const ZoomAxis& a) { return {a.Coordinate(a.FullMin()), a.Coordinate(a.FullMax())}; }

// A view no wider than ten full ranges, no narrower than a Single resolves
// (nor than the axis's least width), and never wholly off the data: a narrow
// view keeps within a tenth of its width of the full range, a wide one keeps
// the full range inside it.
Span Clamped(Span v, Span full, double least) {
    const double magnitude = std::max({std::fabs(v.lo), std::fabs(v.hi), 1e-30});
    const double narrowest = std::max(magnitude * std::numeric_limits<float>::epsilon() * kNarrowestInUlps, least);
    const double fullWidth = full.hi - full.lo;
    double w = v.hi - v.lo;
    const double centre = (v.lo + v.hi) / 2;
    if (!(w >= narrowest)) w = narrowest;
    if (fullWidth > 0 && w > kWidestZoomOut * fullWidth) w = kWidestZoomOut * fullWidth;
    if (w != v.hi - v.lo) v = {centre - w / 2, centre + w / 2};
    if (!(fullWidth > 0)) return v;
    double shift = 0;
    if (w <= fullWidth) {
        const double slack = 0.1 * w;
        if (v.lo < full.lo - slack) shift = full.lo - slack - v.lo;
        if (v.hi > full.hi + slack) shift = full.hi + slack - v.hi;
    } else {
        if (v.lo > full.lo) shift = full.lo - v.lo;
        if (v.hi < full.hi) shift = full.hi - v.hi;
    }
    return {v.lo + shift, v.hi + shift};
}

Span ClampedOn(const ZoomAxis& a, Span v) { return Clamped(v, TransformedFull(a), a.LeastWidth()); }

}  // namespace

bool ControlCore::MouseZoom() const { return cfg.MouseZoom; }
void ControlCore::MouseZoom(bool value) {
    cfg.MouseZoom = value;
    NotifyChanged("MouseZoom");
}
bool ControlCore::HoverReadout() const { return cfg.HoverReadout; }
void ControlCore::HoverReadout(bool value) {
    cfg.HoverReadout = value;
    NotifyChanged("HoverReadout");
}

ViewRange ControlCore::CurrentView() const {
    return {axes.XViewMin, axes.XViewMax, axes.YViewMin, axes.YViewMax};
}

void ControlCore::ForgetSurfaceMarks() {
    gesture.bandDrawn = false;
    gesture.hoverDrawn = false;
    gesture.hovered = {};
}

bool ControlCore::ApplyGestureView(double xLo, double xHi, double yLo, double yHi, bool remember,
                                    const GestureAnchor* anchor) {
    const ZoomAxis ax = zoom::XAxisOf(*this), ay = zoom::YAxisOf(*this);
    // A Time axis first brings its origin to the new view, so the view is
    // stored as precisely as it was asked for.
    const double dx = TimeOriginNear(true, xLo, xHi), dy = TimeOriginNear(false, yLo, yHi);
    xLo -= dx, xHi -= dx, yLo -= dy, yHi -= dy;
    GestureAnchor moved{};
    if (anchor) {
        moved = {anchor->x, anchor->y, anchor->tx - dx, anchor->ty - dy};
        anchor = &moved;
    }
    const ViewRange before = CurrentView();
    ViewRange after = before;
    try {
        const Span x = ClampedOn(ax, {xLo, xHi});
        const Span y = ClampedOn(ay, {yLo, yHi});
        after.XMin = ax.StoredLimit(x.lo);
        after.XMax = ax.StoredLimit(x.hi);
        after.YMin = ay.StoredLimit(y.lo);
        after.YMax = ay.StoredLimit(y.hi);
    } catch (const std::exception&) {
        return false;  // limits that cannot be held leave the view as it was
    }
    if (!(after.XMin < after.XMax) || !(after.YMin < after.YMax)) return false;
    if (remember) {
        gesture.back.push_back(before);
        if (gesture.back.size() > kHistoryDepth) gesture.back.erase(gesture.back.begin());
        gesture.forward.clear();
    }
    axes.XViewMin = after.XMin;
    axes.XViewMax = after.XMax;
    axes.YViewMin = after.YMin;
    axes.YViewMax = after.YMax;
    Refresh();
    if (anchor) KeepAnchor(*anchor);
    Events().ZoomChanged();
    return true;
}

// The new ticks may give the labels another width, and so the plot another
// left edge: the view moves once more so the anchored point stays under the
// cursor (a second drawing only when the edge moved).
void ControlCore::KeepAnchor(const GestureAnchor& a) {
    const ZoomAxis ax = zoom::XAxisOf(*this), ay = zoom::YAxisOf(*this);
    for (int round = 0; round < 2; ++round) {
        if (geo.XAxisScale <= 0 || geo.YAxisScale <= 0) return;
        const auto& tv = geo.TransformedView;
        const double dx = (geo.PlotRect[1] + (a.tx - tv[1]) * geo.XAxisScale - a.x) / geo.XAxisScale;
        const double dy = (a.y - (geo.PlotRect[4] - (a.ty - tv[3]) * geo.YAxisScale)) / geo.YAxisScale;
        const double pixelX = site_.TwipsPerPixelX() / 2 / geo.XAxisScale, pixelY = site_.TwipsPerPixelY() / 2 / geo.YAxisScale;
        if (std::fabs(dx) <= pixelX && std::fabs(dy) <= pixelY) return;
        try {
            axes.XViewMin = ax.StoredLimit(tv[1] + dx);
            axes.XViewMax = ax.StoredLimit(tv[2] + dx);
            axes.YViewMin = ay.StoredLimit(tv[3] + dy);
            axes.YViewMax = ay.StoredLimit(tv[4] + dy);
        } catch (const std::exception&) {
            return;
        }
        Refresh();
    }
}

namespace {
// Goes to a view of the history, keeping the one left on the other list.
void Travel(ControlCore& c, std::vector<ViewRange>& from, std::vector<ViewRange>& to) {
    if (from.empty()) return;
    to.push_back(c.CurrentView());
    const ViewRange v = from.back();
    from.pop_back();
    c.ShowView(v);
}
}  // namespace

void ControlCore::ZoomBack() { Travel(*this, gesture.back, gesture.forward); }
void ControlCore::ZoomForward() { Travel(*this, gesture.forward, gesture.back); }

void ControlCore::OnMouseWheel(platform::SurfaceId s, int16_t delta, int16_t Shift, float x, float y) {
    if (s == platform::SurfaceId::Picture_graph) Picture_graph_MouseWheel(delta, Shift, x, y);
}

void ControlCore::Picture_graph_MouseWheel(int16_t delta, int16_t Shift, float x, float y) {
    if (!cfg.MouseZoom || delta == 0 || geo.XAxisScale <= 0 || geo.YAxisScale <= 0) return;
    const double f = std::pow(kWheelFactor, delta / 120.0);
    const auto& tv = geo.TransformedView;
    // The data point under the cursor, in transformed units, stays there.
    const double cx = tv[1] + (x - geo.PlotRect[1]) / geo.XAxisScale;
    const double cy = tv[3] + (geo.PlotRect[4] - y) / geo.YAxisScale;
    const bool zoomX = !(Shift & kShift), zoomY = !(Shift & kCtrl);
    const double fx = zoomX ? f : 1, fy = zoomY ? f : 1;
    const double yLo = cy - (cy - tv[3]) * fy, yHi = cy + (tv[4] - cy) * fy;
    // The new Y labels may move the left edge: place the X view for the edge
    // the drawing will have, so one drawing keeps the point under the cursor.
    const double width = (static_cast<double>(tv[2]) - tv[1]) * fx;
    const Quad next{0, tv[1], tv[2], static_cast<float>(yLo), static_cast<float>(yHi)};
    const double left = PredictedLeftEdge(next), right = geo.PlotRect[2];
    double xLo = cx - (cx - tv[1]) * fx;
    if (right > left) xLo = cx - (x - left) * width / (right - left);
    const GestureAnchor anchor{x, y, cx, cy};
    ApplyGestureView(xLo, xLo + width, yLo, yHi, true, &anchor);
}

void ControlCore::GesturePress(int16_t Button, int16_t Shift, float x, float y) {
    if (!cfg.MouseZoom || gesture.mode != GestureState::Mode::None) return;
    if (!(Button & (kLeft | kMiddle))) return;
    gesture.mode = GestureState::Mode::Pending;
    gesture.button = Button;
    gesture.shift = Shift;
    gesture.pressX = x;
    gesture.pressY = y;
    gesture.atPress = CurrentView();
    gesture.scaleX = geo.XAxisScale;
    gesture.scaleY = geo.YAxisScale;
}

namespace {
// The band's rectangle, drawn again where it was to take it away.
void DrawBand(ControlCore& c) {
    const Quad& b = c.gesture.band;
    c.SetTargetDrawMode(platform::Rop::NotXorPen);
    c.DeviceRectangle(b[1], b[3], b[2], b[4], 0, -1);
    c.SetTargetDrawMode(platform::Rop::CopyPen);
}
}  // namespace

void ControlCore::GestureMove(float x, float y) {
    using Mode = GestureState::Mode;
    if (gesture.mode == Mode::None) return;
    if (gesture.mode == Mode::Pending) {
        if (std::fabs(x - gesture.pressX) <= kDragThreshold && std::fabs(y - gesture.pressY) <= kDragThreshold) return;
        const bool pan = (gesture.button & kMiddle) || (gesture.shift & kShift);
        gesture.mode = pan ? Mode::Pan : Mode::Band;
    }
    ContinueOnError([&] {
        if (gesture.mode == Mode::Band) {
            if (gesture.bandDrawn) DrawBand(*this);
            gesture.band = {0, std::min(gesture.pressX, x), std::max(gesture.pressX, x), std::min(gesture.pressY, y),
                            std::max(gesture.pressY, y)};
            DrawBand(*this);
            gesture.bandDrawn = true;
            site_.Picture(platform::PictureId::Picture_graph).Refresh();
            return;
        }
        // Pan: the view at the press moved by the distance dragged, drawn as it goes.
        const ViewRange v = gesture.atPress;
        const ZoomAxis ax = zoom::XAxisOf(*this), ay = zoom::YAxisOf(*this);
        // In the scale of the press: the plot may change its size as the labels change.
        const double dx = (x - gesture.pressX) / gesture.scaleX, dy = (y - gesture.pressY) / gesture.scaleY;
        const Span x0{ax.Coordinate(v.XMin), ax.Coordinate(v.XMax)}, y0{ay.Coordinate(v.YMin), ay.Coordinate(v.YMax)};
        const Span xs = ClampedOn(ax, {x0.lo - dx, x0.hi - dx});
        const Span ys = ClampedOn(ay, {y0.lo + dy, y0.hi + dy});
        axes.XViewMin = ax.StoredLimit(xs.lo);
        axes.XViewMax = ax.StoredLimit(xs.hi);
        axes.YViewMin = ay.StoredLimit(ys.lo);
        axes.YViewMax = ay.StoredLimit(ys.hi);
        Refresh();
    });
}

void ControlCore::GestureRelease(float x, float y) {
    using Mode = GestureState::Mode;
    const Mode mode = gesture.mode;
    gesture.mode = Mode::None;
    if (mode == Mode::Band) {
        ContinueOnError([&] {
            if (gesture.bandDrawn) DrawBand(*this);
            gesture.bandDrawn = false;
            site_.Picture(platform::PictureId::Picture_graph).Refresh();
        });
        const auto& tv = geo.TransformedView;
        const double x1 = tv[1] + (std::min(gesture.pressX, x) - geo.PlotRect[1]) / geo.XAxisScale;
        const double x2 = tv[1] + (std::max(gesture.pressX, x) - geo.PlotRect[1]) / geo.XAxisScale;
        const double y1 = tv[3] + (geo.PlotRect[4] - std::max(gesture.pressY, y)) / geo.YAxisScale;
        const double y2 = tv[3] + (geo.PlotRect[4] - std::min(gesture.pressY, y)) / geo.YAxisScale;
        ApplyGestureView(x1, x2, y1, y2);
    } else if (mode == Mode::Pan) {
        // Drawn already: the change ends with its history entry and its event.
        gesture.back.push_back(gesture.atPress);
        if (gesture.back.size() > kHistoryDepth) gesture.back.erase(gesture.back.begin());
        gesture.forward.clear();
        Events().ZoomChanged();
    }
}

void ControlCore::NavigationKey(int16_t& KeyCode, int16_t Shift) {
    if (!cfg.MouseZoom || KeyCode == 0) return;
    const auto& tv = geo.TransformedView;
    const double w = static_cast<double>(tv[2]) - tv[1], h = static_cast<double>(tv[4]) - tv[3];
    const bool alt = Shift & kAlt;
    auto pan = [&](double dx, double dy) { ApplyGestureView(tv[1] + dx, tv[2] + dx, tv[3] + dy, tv[4] + dy); };
    auto zoomBy = [&](double f) {
        const double cx = (static_cast<double>(tv[1]) + tv[2]) / 2, cy = (static_cast<double>(tv[3]) + tv[4]) / 2;
        ApplyGestureView(cx - w * f / 2, cx + w * f / 2, cy - h * f / 2, cy + h * f / 2);
    };
    switch (KeyCode) {
        case 37: alt ? ZoomBack() : pan(-kKeyPanShare * w, 0); break;     // Left
        case 39: alt ? ZoomForward() : pan(kKeyPanShare * w, 0); break;   // Right
        case 38: pan(0, kKeyPanShare * h); break;                        // Up
        case 40: pan(0, -kKeyPanShare * h); break;                       // Down
        case 8: ZoomBack(); break;                                       // Backspace
        case 107: case 187: zoomBy(kWheelFactor); break;                 // +
        case 109: case 189: zoomBy(1 / kWheelFactor); break;             // -
        case 36: ResetZoom(); break;                                     // Home
        case 27:                                                         // Escape: drop the box
            if (gesture.mode == GestureState::Mode::Band && gesture.bandDrawn) {
                ContinueOnError([&] { DrawBand(*this); });
                site_.Picture(platform::PictureId::Picture_graph).Refresh();
            }
            gesture.bandDrawn = false;
            gesture.mode = GestureState::Mode::None;
            break;
        default: break;
    }
}

void ControlCore::HoverAt(float x, float y) {
    if (!cfg.HoverReadout || geo.XAxisScale <= 0 || geo.YAxisScale <= 0) return;
    if (gesture.mode == GestureState::Mode::Band || gesture.mode == GestureState::Mode::Pan) return;
    int32_t g = 0, s = 0, p = 0;
    double px = 0, py = 0;
    bool near = false;
    ContinueOnError([&] {
        near = FindNearestPoint(x, y, g, s, p, px, py) && std::fabs(x - px) < geo.PickToleranceX &&
               std::fabs(y - py) < geo.PickToleranceY;
    });
    const std::array<int32_t, 3> now = near ? std::array<int32_t, 3>{g, s, p} : std::array<int32_t, 3>{};
    if (now == gesture.hovered) return;
    auto square = [&] {
        const float cx = static_cast<float>(gesture.hoverPos[0]), cy = static_cast<float>(gesture.hoverPos[1]);
        SetTargetDrawMode(platform::Rop::NotXorPen);
        DeviceRectangle(cx - kHoverHalf, cy - kHoverHalf, cx + kHoverHalf, cy + kHoverHalf, 0, -1);
        SetTargetDrawMode(platform::Rop::CopyPen);
    };
    ContinueOnError([&] {
        if (gesture.hoverDrawn) square();
        gesture.hoverDrawn = false;
        gesture.hovered = now;
        if (!near) return;
        gesture.hoverPos = {static_cast<int32_t>(RoundHalfEven(px)), static_cast<int32_t>(RoundHalfEven(py))};
        square();
        gesture.hoverDrawn = true;
    });
    ContinueOnError([&] { site_.Picture(platform::PictureId::Picture_graph).Refresh(); });
    if (!near) return;
    ContinueOnError([&] {
        float xv = static_cast<float>(DataValueX(store.XData.at(g, p)));
        float yv = static_cast<float>(DataValueY(store.YData.at(s, p)));
        int32_t group = g, series = s - store.GroupTable.at(g, 1) + 1, point = p;
        Events().PointHovered(group, series, point, xv, yv);
    });
}

}  // namespace DuzezEvivaDiroduv
