// The drawing operations that devices get in terms of the others unless
// they have a quicker way to the same outcome.
#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

namespace {
// A pen made for one call, selected; the displaced pen goes back and the new
// one is deleted even when drawing raises, so no object outlives the call.
class OwnPen {
public:
    OwnPen(DeviceContext& dc, const LogPen& pen) : dc_(dc), created_(dc.CreatePenIndirect(pen)) {
        displaced_ = created_ ? dc.SelectObject(created_) : 0;
    }
    ~OwnPen() {
        if (!created_) return;
        dc_.SelectObject(displaced_);
        dc_.DeleteObject(created_);
    }
    OwnPen(const OwnPen&) = delete;
    OwnPen& operator=(const OwnPen&) = delete;

private:
    DeviceContext& dc_;
    GdiHandle created_;
    GdiHandle displaced_ = 0;
};
}  // namespace

void DeviceContext::LineWithOwnPen(const LogPen& pen, DevicePoint from, DevicePoint to) {
    OwnPen own(*this, pen);
    MoveToEx(from.x, from.y);
    LineTo(to.x, to.y);
}

void DeviceContext::LinesWithOwnPen(const LogPen& pen, const DeviceSegment* segments, size_t count) {
    for (size_t i = 0; i < count; ++i) LineWithOwnPen(pen, segments[i].from, segments[i].to);
}

void DeviceContext::PolygonWithOwnObjects(const LogPen* outline, int32_t fillColour, const DevicePoint* points,
                                          int32_t count) {
    if (outline) {
        OwnPen own(*this, *outline);
        Polygon(points, count);
    }
    if (fillColour < 0) return;
    const GdiHandle region = CreatePolygonRgn(points, count, kAlternate);
    if (!region) return;
    const GdiHandle brush = CreateSolidBrush(fillColour);
    FillRgn(region, brush);
    DeleteObject(brush);
    DeleteObject(region);
}

void DeviceContext::PolygonsWithOwnObjects(const LogPen* outline, int32_t fillColour,
                                           const DevicePoint* points, size_t count, int32_t corners) {
    if (corners < 1) return;
    const auto n = static_cast<size_t>(corners);
    for (size_t at = 0; at + n <= count; at += n) PolygonWithOwnObjects(outline, fillColour, points + at, corners);
}

}  // namespace DuzezEvivaDiroduv::platform
