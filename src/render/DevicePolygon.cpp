// Closed polygons and rectangles in drawing units: outlined with a pen of
// the current width, then filled through a region, skipped when their
// bounding box misses the clipping rectangle (they are never cut).
#include "model/ControlCore.h"
#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv {

void ControlCore::PolygonExtent(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl,
                                 float& xmin, float& ymin, float& xmax, float& ymax) {
    xmin = xmax = xdpl.at(1);
    ymin = ymax = ydpl.at(1);
    // Read in place when both arrays hold every vertex; else element by element, raising where one lacks.
    const bool whole = xdpl.Contains(np) && ydpl.Contains(np);
    const float* xs = whole ? &xdpl.at(1) : nullptr;
    const float* ys = whole ? &ydpl.at(1) : nullptr;
    for (int32_t i = 2; i <= np; ++i) {
        const float x = whole ? xs[i - 1] : xdpl.at(i);
        const float y = whole ? ys[i - 1] : ydpl.at(i);
        if (x < xmin) xmin = x;
        else if (x > xmax) xmax = x;
        if (y < ymin) ymin = y;
        else if (y > ymax) ymax = y;
    }
}

void ControlCore::DevicePolygon(int32_t np, const SingleArray& xdpl, const SingleArray& ydpl,
                                 int32_t BorderColour, int32_t FillColour) {
    if (stream.StreamRecording) {
        AppendRecord({Variant::Integer(12), Variant::Long(np), Variant(xdpl), Variant(ydpl),
                      Variant::Long(BorderColour), Variant::Long(FillColour),
                      Variant::Long(dev.PenSpec.widthX)});
        return;
    }
    // A polygon without vertices has nothing to show.
    if (np < 1) return;

    float xmin, ymin, xmax, ymax;
    PolygonExtent(np, xdpl, ydpl, xmin, ymin, xmax, ymax);
    const Quad& clip = dev.ClipRect;
    if (!(xmin <= clip[2] && xmax >= clip[1] && ymin <= clip[4] && ymax >= clip[3])) return;

    // One buffer serves every polygon; it only grows when a larger one comes.
    if (np > dev.PolyPointsAllocated || dev.PolyPoints.size() < static_cast<size_t>(np)) {
        dev.PolyPoints.assign(static_cast<size_t>(np), platform::DevicePoint{});
        dev.PolyPointsAllocated = np;
    }
    const render::DeviceTransform mapping = render::DeviceTransformOf(dev);
    for (int32_t i = 1; i <= np; ++i) dev.PolyPoints[i - 1] = render::MapToDevice(mapping, xdpl.at(i), ydpl.at(i));

    if (!dev.Device) return;
    platform::DeviceContext& dc = *dev.Device;
    const platform::DevicePoint* points = dev.PolyPoints.data();

    // Outline with a pen made for it, then the fill through a region: one
    // call, so that a device may take the whole sequence at once.
    if (BorderColour >= 0) dev.PenSpec.colour = BorderColour;
    dc.PolygonWithOwnObjects(BorderColour >= 0 ? &dev.PenSpec : nullptr, FillColour, points, np);
}

void ControlCore::DeviceRectangle(float xdp1, float ydp1, float xdp2, float ydp2,
                                   int32_t BorderColour, int32_t FillColour) {
    dev.RectX.at(1) = xdp1;
    dev.RectY.at(1) = ydp1;
    dev.RectX.at(2) = xdp2;
    dev.RectY.at(2) = ydp1;
    dev.RectX.at(3) = xdp2;
    dev.RectY.at(3) = ydp2;
    dev.RectX.at(4) = xdp1;
    dev.RectY.at(4) = ydp2;
    DevicePolygon(4, dev.RectX, dev.RectY, BorderColour, FillColour);
}

}  // namespace DuzezEvivaDiroduv
