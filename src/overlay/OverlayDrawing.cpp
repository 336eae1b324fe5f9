// The host's overlay drawing calls: each is drawn at once and, outside a
// drawing of the chart, kept in the overlay list; polygons are also kept for
// the mouse test. Coordinates are data units.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/platform/PolygonLibrary.h"
#include "overlay/PenWidthScope.h"

namespace DuzezEvivaDiroduv {

using overlay::PenWidthScope;

namespace {

constexpr int32_t kPolygonGrowth = 64;
constexpr float kPolygonTolerance = 0.001f;

Variant I2(int32_t kind) { return Variant::Integer(static_cast<int16_t>(kind)); }
Variant R4(float v) { return Variant::Single(v); }
Variant I4(int32_t v) { return Variant::Long(v); }

// The vertices 1..np must be there before anything is sized by np.
void RequireVertices(int32_t np, const SingleArray& xs, const SingleArray& ys) {
    if (!xs.Contains(1) || !xs.Contains(np) || !ys.Contains(1) || !ys.Contains(np))
        Raise(ErrorNumber::SubscriptOutOfRange);
}

}  // namespace

void ControlCore::DrawLine(float x1, float y1, float x2, float y2, int32_t LineColour,
                            int32_t LineWidth) {
    float X1, Y1, X2, Y2;
    DataToDrawing(x1, y1, X1, Y1);
    DataToDrawing(x2, y2, X2, Y2);
    if (ovl.ChartDrawn)
        AppendOverlay({I2(10), R4(x1), R4(y1), R4(x2), R4(y2), I4(LineColour), I4(LineWidth)});
    PenWidthScope rest(dev, dev.DefaultPenWidth);
    DeviceLine(X1, Y1, X2, Y2, LineColour, LineWidth);
}

void ControlCore::DrawMarker(float x, float y, int32_t marker_ind, int32_t LineColour) {
    float X, Y;
    DataToDrawing(x, y, X, Y);
    if (ovl.ChartDrawn) AppendOverlay({I2(11), R4(x), R4(y), I4(marker_ind), I4(LineColour)});
    PlotMarker(X, Y, marker_ind, LineColour);
}

void ControlCore::DrawText(float text_angle, float x, float y, const std::string& chstr) {
    float X, Y;
    DataToDrawing(x, y, X, Y);
    if (ovl.ChartDrawn) AppendOverlay({I2(14), R4(text_angle), R4(x), R4(y), Variant(chstr)});
    DeviceText(text_angle, X, Y, chstr);
}

void ControlCore::DrawRectangle(float xdp1, float ydp1, float xdp2, float ydp2,
                                 int32_t BorderColour, int32_t FillColour, int32_t LineWidth) {
    float X1, Y1, X2, Y2;
    DataToDrawing(xdp1, ydp1, X1, Y1);
    DataToDrawing(xdp2, ydp2, X2, Y2);
    if (ovl.ChartDrawn)
        AppendOverlay({I2(13), R4(xdp1), R4(ydp1), R4(xdp2), R4(ydp2), I4(BorderColour),
                       I4(FillColour), I4(LineWidth)});
    PenWidthScope width(dev, LineWidth);
    DeviceRectangle(X1, Y1, X2, Y2, BorderColour, FillColour);
}

void ControlCore::DrawPolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl,
                               int32_t BorderColour, int32_t FillColour, int32_t LineWidth) {
    if (np <= 1) return;
    RequireVertices(np, xdpl, ydpl);
    if (np > ovl.OverlayPointsAllocated || !ovl.OverlayPointsX.Contains(np) ||
        !ovl.OverlayPointsY.Contains(np)) {
        ovl.OverlayPointsX.Redim({Bound{1, np}});
        ovl.OverlayPointsY.Redim({Bound{1, np}});
        if (np > ovl.OverlayPointsAllocated) ovl.OverlayPointsAllocated = np;
    }
    for (int32_t i = 1; i <= np; ++i)
        DataToDrawing(xdpl.at(i), ydpl.at(i), ovl.OverlayPointsX.at(i), ovl.OverlayPointsY.at(i));

    if (ovl.ChartDrawn) {
        const int32_t k = ovl.PolygonCount + 1;
        if (k > ovl.PolygonCapacity) ovl.PolygonCapacity += kPolygonGrowth;
        if (ovl.PolygonList.size() < static_cast<size_t>(ovl.PolygonCapacity) + 1)
            ovl.PolygonList.resize(static_cast<size_t>(ovl.PolygonCapacity) + 1);
        PolygonTest& poly = ovl.PolygonList[static_cast<size_t>(k)];
        poly.num_corn = np;
        poly.pol_cof = Array<double>::Dim2(1, 5, 1, np + 1);
        platform::CNVPOL(np, poly.pol_cof, &xdpl.at(1), &ydpl.at(1), kPolygonTolerance);
        ovl.PolygonCount = k;
        AppendOverlay({I2(12), I4(np), Variant(xdpl), Variant(ydpl), I4(BorderColour),
                       I4(FillColour), I4(LineWidth)});
    }
    PenWidthScope width(dev, LineWidth);
    DevicePolygon(np, ovl.OverlayPointsX, ovl.OverlayPointsY, BorderColour, FillColour);
}

}  // namespace DuzezEvivaDiroduv
