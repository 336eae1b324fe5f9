// The host's overlay records, kept in data units so that every drawing of
// the chart places them anew in the scaling of that moment.
#include <cmath>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr int32_t kOverlayGrowth = 256;

// A drawing-unit coordinate as it is stored: a Single, where anything the
// Single cannot hold (a LogLinear value far outside the view, an infinity)
// is an overflow (6), raised before the call has stored anything.
float DrawingUnits(double v) {
    if (!std::isfinite(v)) Raise(ErrorNumber::Overflow);
    return ToSingle(v);
}

}  // namespace

void ControlCore::DataToDrawing(float x, float y, float& X, float& Y) const {
    const double tx = AxisTransformX(static_cast<double>(x));
    const double ty = AxisTransformY(static_cast<double>(y));
    const float outX =
        DrawingUnits(geo.PlotRect[1] + (tx - geo.TransformedView[1]) * geo.XAxisScale);
    const float outY =
        DrawingUnits(geo.PlotRect[4] - (ty - geo.TransformedView[3]) * geo.YAxisScale);
    X = outX;
    Y = outY;
}

void ControlCore::AppendOverlay(std::initializer_list<Variant> elements) {
    const int32_t n = static_cast<int32_t>(elements.size());
    int32_t capacity = ovl.OverlayCapacity;
    while (capacity < ovl.OverlayCount + n) capacity += kOverlayGrowth;
    if (!ovl.OverlayList.Allocated() || ovl.OverlayList.Dims() != 1)
        ovl.OverlayList.Redim({Bound{0, capacity}});
    else if (ovl.OverlayList.UBound() < capacity)
        ovl.OverlayList.RedimPreserve(capacity);
    ovl.OverlayCapacity = capacity;
    int32_t at = ovl.OverlayCount;
    for (const Variant& e : elements) ovl.OverlayList.at(++at) = e;
    ovl.OverlayCount = at;
}

void ControlCore::ClearGraphics() {
    ovl.OverlayCount = 0;
    ovl.PolygonCount = 0;
    ovl.ChartDrawn = true;
}

}  // namespace DuzezEvivaDiroduv
