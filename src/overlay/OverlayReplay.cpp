// Every drawing of the chart ends by drawing the host's overlays again
// through the public calls, in the scaling of that drawing; ChartDrawn stays
// False meanwhile so that the replayed calls store nothing.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "overlay/DrawRecord.h"

namespace DuzezEvivaDiroduv {

using overlay::DrawRecord;
namespace Kind = overlay::Kind;

void ControlCore::DrawGraphics() {
    if (ovl.OverlayCount < 1) return;
    ovl.ChartDrawn = false;
    DrawRecord r;
    int32_t i = 0;
    while (i < ovl.OverlayCount) {
        r.kind = CLng(ovl.OverlayList.at(i + 1));
        const int32_t length = overlay::RecordLength(r.kind);
        if (length == 0) break;  // the list holds only drawing records
        overlay::ReadFields(ovl.OverlayList, i + 1, r);
        switch (r.kind) {
            case Kind::Line: DrawLine(r.f[0], r.f[1], r.f[2], r.f[3], r.n[0], r.n[1]); break;
            case Kind::Marker: DrawMarker(r.f[0], r.f[1], r.n[0], r.n[1]); break;
            case Kind::Polygon:
                ovl.ReplayPolyX = r.xs;
                ovl.ReplayPolyY = r.ys;
                DrawPolygon(r.n[0], ovl.ReplayPolyX, ovl.ReplayPolyY, r.n[1], r.n[2], r.n[3]);
                break;
            case Kind::Rectangle:
                DrawRectangle(r.f[0], r.f[1], r.f[2], r.f[3], r.n[0], r.n[1], r.n[2]);
                break;
            case Kind::Text: DrawText(r.f[0], r.f[1], r.f[2], r.text); break;
            default: break;
        }
        i += length;
    }
    ovl.ChartDrawn = true;
}

}  // namespace DuzezEvivaDiroduv
