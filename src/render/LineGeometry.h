// The arithmetic every drawn line goes through: the region code of a point
// against a rectangle and the mapping of drawing units to device
// coordinates. Inline, so that the line procedure, called once per segment
// of a series, does not pay a call for each end; the control's OutCode and
// MapPoint are these same functions.
#pragma once

#include <cstdint>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv::render {

inline constexpr int32_t kOutLeft = 1, kOutRight = 2, kOutTop = 4, kOutBottom = 8;

// rect: left, right, top, bottom (indices 1 to 4); a point on an edge is inside.
inline int32_t RegionCode(float x, float y, const Quad& rect) {
    int32_t code = 0;
    if (x < rect[1]) code = kOutLeft;
    else if (x > rect[2]) code = kOutRight;
    if (y < rect[3]) code += kOutTop;
    else if (y > rect[4]) code += kOutBottom;
    return code;
}

// Cuts a segment to the clipping rectangle as DeviceLine does: one that lies
// wholly inside is left as it is without a clipping call. False when no part
// of it is inside.
inline bool ClipToRect(float& x1, float& y1, float& x2, float& y2, const Quad& clip) {
    if ((RegionCode(x1, y1, clip) | RegionCode(x2, y2, clip)) == 0) return true;
    return ControlCore::ClipLine(x1, y1, x2, y2, clip) == 0;
}

// The part of the device mapping that turns a point into device coordinates.
struct DeviceTransform {
    double scale;
    double xOffset, yOffset;
    bool landscape;
    double landscapeSpan;
};

inline DeviceTransform DeviceTransformOf(const DeviceMapping& dev) {
    return {dev.DeviceScale, dev.DeviceXOffset, dev.DeviceYOffset, dev.DeviceLandscape, dev.LandscapeSpan};
}

// The device coordinates before rounding.
inline void MapToDeviceUnits(const DeviceTransform& m, double x, double y, double& X, double& Y) {
    if (m.landscape) {
        // A quarter turn: the drawing's y axis runs along the device's x axis.
        X = (m.landscapeSpan - y) * m.scale + m.xOffset;
        Y = x * m.scale + m.yOffset;
    } else {
        X = x * m.scale + m.xOffset;
        Y = y * m.scale + m.yOffset;
    }
}

// Halves to even; a coordinate no device can hold raises the overflow error.
inline platform::DevicePoint MapToDevice(const DeviceTransform& m, double x, double y) {
    double X, Y;
    MapToDeviceUnits(m, x, y, X, Y);
    return platform::DevicePoint{ToLong(X), ToLong(Y)};
}

inline platform::DevicePoint MapToDevice(const DeviceMapping& dev, double x, double y) {
    return MapToDevice(DeviceTransformOf(dev), x, y);
}

}  // namespace DuzezEvivaDiroduv::render
