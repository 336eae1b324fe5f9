// A mouse press on the chart: the pop-up menu, else the nearest point, else a
// host polygon, else the press goes to the host. The host never sees an
// error from here: a step that fails is passed over and the press still ends
// with the guard cleared and, where due, its event.
#include <cmath>
#include <exception>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/platform/PolygonLibrary.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "model/ContinueOnError.h"

namespace DuzezEvivaDiroduv {

namespace {

constexpr int16_t kRightButton = 2;
constexpr float kPolygonTolerance = 0.001f;

}  // namespace

void ControlCore::UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) {
    if (geo.XAxisScale <= 0 || geo.YAxisScale <= 0) return;  // nothing drawn yet
    if (Button & kRightButton) {
        ContinueOnError([&] { site_.PopupMenu(); });
        return;
    }
    if (MouseBusy) return;
    MouseBusy = true;

    bool hit = false;
    int32_t g = 0, s = 0, p = 0;
    double px = 0, py = 0;
    ContinueOnError([&] {
        if (!FindNearestPoint(x, y, g, s, p, px, py)) return;
        const float dx = static_cast<float>(x - px), dy = static_cast<float>(y - py);
        hit = std::fabs(dx) < geo.PickToleranceX && std::fabs(dy) < geo.PickToleranceY;
    });

    if (hit) {
        ContinueOnError([&] {
            if (!sel.PointIsSelected) return;
            SetTargetDrawMode(platform::Rop::NotXorPen);
            ApplyHighlightSquare();  // the old square, drawn again, goes away
        });
        int32_t groupNo = g, seriesNo = s, pointNo = p;
        ContinueOnError([&] {
            sel.SelectedPointPos = {static_cast<int32_t>(RoundHalfEven(px)),
                                    static_cast<int32_t>(RoundHalfEven(py))};
            seriesNo = s - store.GroupTable.at(g, 1) + 1;
            sel.SelectedPoint = {g, seriesNo, p};
        });
        ContinueOnError([&] {
            SetTargetDrawMode(platform::Rop::NotXorPen);
            ApplyHighlightSquare();
            site_.Picture(platform::PictureId::Picture_graph).Refresh();
            sel.PointIsSelected = true;
        });
        ContinueOnError([&] { Events().PointSelected(groupNo, seriesNo, pointNo); });
        MouseBusy = false;
        return;
    }

    for (int32_t i = 1; i <= ovl.PolygonCount; ++i) {
        bool inside = false;
        float xd = 0, yd = 0;
        ContinueOnError([&] {
            if (static_cast<size_t>(i) >= ovl.PolygonList.size()) return;
            const PolygonTest& poly = ovl.PolygonList[static_cast<size_t>(i)];
            const int32_t n = poly.num_corn;
            if (n <= 0) return;
            int32_t inview = 0;
            PixelToData(x, y, xd, yd, inview);
            const Array<double>& t = poly.pol_cof;
            // Strict on all four sides: a click on the box's edge is outside.
            if (!(static_cast<float>(t.at(1, n + 1)) < xd &&
                  static_cast<float>(t.at(2, n + 1)) > xd &&
                  static_cast<float>(t.at(3, n + 1)) < yd &&
                  static_cast<float>(t.at(4, n + 1)) > yd))
                return;
            inside = platform::INPOLY(xd, yd, n, t, kPolygonTolerance) != 0;
        });
        if (inside) {
            int32_t polyNo = i;
            ContinueOnError([&] { Events().PolygonSelected(polyNo, xd, yd); });
            MouseBusy = false;
            return;
        }
    }

    MouseBusy = false;
    ContinueOnError([&] { Events().MouseDown(Button, Shift, x, y); });
}

void ControlCore::Picture_graph_MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) {
    UserControl_MouseDown(Button, Shift, x, y);
    GesturePress(Button, Shift, x, y);
}

}  // namespace DuzezEvivaDiroduv
