// The two location strips beside the chart: a split background and a black
// bar showing where the view lies within the full range, plus the per-cent
// values the host reads back. Linear in data units on every axis type.
#include <algorithm>
#include <cmath>

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

using platform::PictureBox;
using platform::PictureId;

namespace {

void SolidBox(PictureBox& strip, float x1, float y1, float x2, float y2, int32_t colour) {
    strip.SetFillColor(colour);
    strip.LineBox(x1, y1, x2, y2, colour);
}

// Where the first split colour ends along a strip of length len.
float SplitAt(int32_t split, float len) {
    return split < 100 ? len * static_cast<float>(split) / 100 : len;
}

// The view's place in the full range as fractions a (start) and b (end), and
// the per-cent centre and width; false when the full range is empty or reversed.
bool ViewFractions(float vmin, float vmax, float fmin, float fmax, float& a, float& b,
                   float& centre, float& range) {
    if (!(fmin < fmax)) {
        centre = 50;
        range = 100;
        return false;
    }
    const float span = fmax - fmin;
    a = (vmin - fmin) / span;
    b = (vmax - fmin) / span;
    centre = 50 * (a + b);
    range = 100 * (vmax - vmin) / span;
    // The span of two Singles near their limits is no Single; the fractions
    // are then taken in doubles. A view that is still no number has no
    // place, and one far outside the strip is drawn just beyond its edge
    // (as invisible there as farther out, and within a pixel position).
    if (!std::isfinite(span)) {
        const double wide = static_cast<double>(fmax) - fmin;
        a = static_cast<float>((static_cast<double>(vmin) - fmin) / wide);
        b = static_cast<float>((static_cast<double>(vmax) - fmin) / wide);
        centre = static_cast<float>(50 * (static_cast<double>(a) + b));
        range = static_cast<float>(100 * (static_cast<double>(vmax) - vmin) / wide);
    }
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    a = std::clamp(a, 0.0f, 2.0f);
    b = std::clamp(b, -1.0f, 1.0f);
    return true;
}

}  // namespace

void ControlCore::SyncZoomControls() {
    PictureBox& xs = site_.Picture(PictureId::Picture_x_location);
    float W = xs.ScaleWidth(), H = xs.ScaleHeight();
    if (zoom.ZoomXSplit > 0) {
        const float s = SplitAt(zoom.ZoomXSplit, W);
        SolidBox(xs, 0, 0, s, H, zoom.ZoomXSplitLeft);
        SolidBox(xs, s, 0, W, H, zoom.ZoomXSplitRight);
    } else {
        SolidBox(xs, 0, 0, W, H, zoom.ZoomXSplitRight);
    }
    float a = 0, b = 0;
    if (ViewFractions(axes.XViewMin, axes.XViewMax, axes.XFullMin, axes.XFullMax, a, b,
                      zoom.XaxisZoomCentre, zoom.XaxisZoomRange))
        SolidBox(xs, a * W, H / 3 - 2, b * W, 3 * H / 4 - 20, 0);

    PictureBox& ys = site_.Picture(PictureId::Picture_y_location);
    W = ys.ScaleWidth();
    H = ys.ScaleHeight();
    if (zoom.ZoomYSplit > 0) {
        const float s = SplitAt(zoom.ZoomYSplit, H);
        SolidBox(ys, 0, 0, W, s, zoom.ZoomYSplitTop);
        SolidBox(ys, 0, s, W, H, zoom.ZoomYSplitBottom);
    } else {
        SolidBox(ys, 0, 0, W, H, zoom.ZoomYSplitBottom);
    }
    if (ViewFractions(axes.YViewMin, axes.YViewMax, axes.YFullMin, axes.YFullMax, a, b,
                      zoom.YAxisZoomCentre, zoom.YAxisZoomRange))
        SolidBox(ys, W / 3 - 2, (1 - a) * H, 3 * W / 4 - 20, (1 - b) * H, 0);
}

}  // namespace DuzezEvivaDiroduv
