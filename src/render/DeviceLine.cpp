// A straight line in drawing units: clipped to the clipping rectangle, then
// recorded into the graphics stream or drawn with a pen made for the call.
#include "model/ControlCore.h"
#include "render/LineGeometry.h"
#include "render/PenWidthOverride.h"

namespace DuzezEvivaDiroduv {

void ControlCore::DeviceLine(float x1, float y1, float x2, float y2, int32_t LineColour,
                              int32_t LineWidth) {
    if (!render::ClipToRect(x1, y1, x2, y2, dev.ClipRect)) return;

    if (stream.StreamRecording) {
        AppendRecord({Variant::Integer(10), Variant::Single(x1), Variant::Single(y1),
                      Variant::Single(x2), Variant::Single(y2), Variant::Long(LineColour),
                      Variant::Long(LineWidth)});
        return;
    }

    // Both ends are mapped before any pen exists, so an overflow leaves no
    // object behind on the device.
    const platform::DevicePoint from = render::MapToDevice(dev, x1, y1);
    const platform::DevicePoint to = render::MapToDevice(dev, x2, y2);
    if (!dev.Device) return;
    platform::DeviceContext& dc = *dev.Device;

    dev.PenSpec.colour = LineColour;
    render::PenWidthOverride width(dev.PenSpec, LineWidth, dev.DefaultPenWidth);
    // Create, select, move, draw, select back, delete: one call, so that a
    // device may take the whole sequence at once.
    dc.LineWithOwnPen(dev.PenSpec, from, to);
}

}  // namespace DuzezEvivaDiroduv
