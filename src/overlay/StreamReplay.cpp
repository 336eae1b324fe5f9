// Replays a graphics stream on a device context the host hands in, at its
// scale and offsets, optionally turned to landscape. The records go through
// the same drawing procedures that recorded them; the device mapping is the
// host's only for the replay.
//
// A stream is host data and is read defensively: a record that fails to draw
// is passed over, a field that cannot be read keeps its last value, and the
// replay ends at the first element that does not start a drawing record, at
// a record cut off by the end of the stream, or at the end of what the stream
// holds, whatever numgraphics claims.
#include <algorithm>
#include <cmath>
#include <exception>

#include "model/ControlCore.h"
#include "model/ContinueOnError.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "overlay/DrawRecord.h"
#include "overlay/PenWidthScope.h"

namespace DuzezEvivaDiroduv {

using overlay::DrawRecord;
namespace Kind = overlay::Kind;

namespace {

// The largest enlargement a replay accepts: a device of 64 times the
// screen's resolution (6144 dots per inch for a 96-dpi screen).
constexpr float kMaxReplayScale = 64;

// The part of the device mapping a replay borrows.
struct SavedMapping {
    bool landscape;
    float outputScale, landscapeSpan, xOffset, yOffset;
    Quad clip;
    platform::DcHandle drawDC;
    platform::DeviceContext* device;
    explicit SavedMapping(const DeviceMapping& d)
        : landscape(d.DeviceLandscape), outputScale(d.OutputScale),
          landscapeSpan(d.LandscapeSpan), xOffset(d.DeviceXOffset), yOffset(d.DeviceYOffset),
          clip(d.ClipRect), drawDC(d.DrawDC), device(d.Device) {}
    void Restore(DeviceMapping& d) const {
        d.DeviceLandscape = landscape;
        d.OutputScale = outputScale;
        d.LandscapeSpan = landscapeSpan;
        d.DeviceXOffset = xOffset;
        d.DeviceYOffset = yOffset;
        d.ClipRect = clip;
        d.DeviceScale = d.OutputScale / d.TwipsPerDevicePixelX;
        // The host's context may be gone once the call returns; a highlight
        // drawn before the next drawing must not land on it.
        d.DrawDC = drawDC;
        d.Device = device;
    }
};

// A stream is a one-dimensional array of Variants whose records start at
// element 1.
bool IsStream(const Variant& v) {
    if (v.Type() != VarType::Array) return false;
    const VariantArray& a = v.Array();
    return a.Dims() == 1 && a.LBound() <= 1;
}

}  // namespace

void ControlCore::DrawGraphicsStream(int32_t devhDC, int32_t numgraphics,
                                      const Variant& GraphicsStream, bool devLandscape,
                                      float devXsize, float devYsize, float devScale,
                                      float devXoff, float devYoff) {
    if (devhDC == 0 || numgraphics < 1) return;
    // A scale beyond any real device (or no number) is refused like a
    // missing device: it would ask for pictures and fonts of gigabytes.
    if (!std::isfinite(devScale) || std::fabs(devScale) > kMaxReplayScale) return;

    ContinueOnError([&] {
        stream.StreamRecords =
            IsStream(GraphicsStream) ? GraphicsStream.Array() : VariantArray::Dim1(0, 0);
    });
    // The host's count, as the stream state says; the recorder checks it
    // against the array before it trusts it.
    stream.StreamCapacity = numgraphics;
    stream.StreamCount = numgraphics;
    ovl.ChartDrawn = false;

    const SavedMapping saved(dev);
    dev.DeviceLandscape = devLandscape;
    dev.OutputScale = devScale;
    dev.DeviceScale = dev.OutputScale / dev.TwipsPerDevicePixelX;
    dev.LandscapeSpan = devLandscape ? devYsize : devXsize;
    dev.DeviceXOffset = devXoff;
    dev.DeviceYOffset = devYoff;
    bool ready = false;
    ContinueOnError([&] {
        SetDrawDC(devhDC);
        ready = true;
    });
    dev.ClipRect = {0, -100000, 100000, -100000, 100000};

    const VariantArray& s = stream.StreamRecords;
    if (ready) ReplayRecords(s, std::min(numgraphics, s.Allocated() ? s.UBound() : 0));

    ovl.ChartDrawn = true;
    saved.Restore(dev);
    dev.PenSpec.widthX = dev.DefaultPenWidth;
    stream.StreamCount = 0;
}

void ControlCore::ReplayRecords(const VariantArray& s, int32_t limit) {
    DrawRecord r;
    int32_t i = 0;
    while (i < limit) {
        int32_t kind = 0;
        try {
            kind = CLng(s.at(i + 1));
        } catch (const std::exception&) {
            break;
        }
        const int32_t length = overlay::RecordLength(kind);
        if (length == 0 || i + length > limit) break;
        r.kind = kind;
        overlay::ReadFields(s, i + 1, r);
        ContinueOnError([&] {
            switch (kind) {
                case Kind::ClipRect:
                    dev.ClipRect = {0, r.f[0], r.f[1], r.f[2], r.f[3]};
                    break;
                case Kind::Line:
                    DeviceLine(r.f[0], r.f[1], r.f[2], r.f[3], r.n[0], r.n[1]);
                    dev.PenSpec.widthX = dev.DefaultPenWidth;
                    break;
                case Kind::Marker: PlotMarker(r.f[0], r.f[1], r.n[0], r.n[1]); break;
                case Kind::Polygon: {
                    ovl.ReplayPolyX = r.xs;
                    ovl.ReplayPolyY = r.ys;
                    const int32_t np = r.n[0];
                    // Vertices 1..np must be in both arrays before anything is
                    // sized by np.
                    if (np < 1 || !ovl.ReplayPolyX.Contains(1) || !ovl.ReplayPolyX.Contains(np) ||
                        !ovl.ReplayPolyY.Contains(1) || !ovl.ReplayPolyY.Contains(np))
                        break;
                    overlay::PenWidthScope width(dev, r.n[3]);
                    DevicePolygon(np, ovl.ReplayPolyX, ovl.ReplayPolyY, r.n[1], r.n[2]);
                    break;
                }
                case Kind::Rectangle: {
                    overlay::PenWidthScope width(dev, r.n[2]);
                    DeviceRectangle(r.f[0], r.f[1], r.f[2], r.f[3], r.n[0], r.n[1]);
                    break;
                }
                case Kind::Text: DeviceText(r.f[0], r.f[1], r.f[2], r.text); break;
            }
        });
        i += length;
    }

}

void ControlCore::DrawRecordedChart() {
    const VariantArray& s = ovl.RecordedChart;
    if (ovl.RecordedCount < 1 || !s.Allocated() || s.Dims() != 1 || s.LBound() > 1) return;
    ReplayRecords(s, std::min(ovl.RecordedCount, s.UBound()));
}

}  // namespace DuzezEvivaDiroduv
