// The control's event interface. A host derives from it and overrides the
// events it wants; every argument is passed by reference.
#pragma once

#include <cstdint>

namespace DuzezEvivaDiroduv {

class GraphControlEvents {
public:
    virtual ~GraphControlEvents() = default;
    virtual void Click() {}
    virtual void DblClick() {}
    virtual void KeyDown(int16_t& KeyCode, int16_t& Shift) { (void)KeyCode; (void)Shift; }
    virtual void KeyPress(int16_t& KeyAscii) { (void)KeyAscii; }
    virtual void KeyUp(int16_t& KeyCode, int16_t& Shift) { (void)KeyCode; (void)Shift; }
    virtual void MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) {
        (void)Button; (void)Shift; (void)x; (void)y;
    }
    virtual void MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y, int32_t& inview,
                           float& xp, float& yp) {
        (void)Button; (void)Shift; (void)x; (void)y; (void)inview; (void)xp; (void)yp;
    }
    virtual void MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) {
        (void)Button; (void)Shift; (void)x; (void)y;
    }
    virtual void PointSelected(int32_t& Group, int32_t& Series, int32_t& DataPoint) {
        (void)Group; (void)Series; (void)DataPoint;
    }
    virtual void PolygonSelected(int32_t& iPoly, float& xpoly, float& ypoly) {
        (void)iPoly; (void)xpoly; (void)ypoly;
    }
    virtual void ZoomChanged() {}
    // Beyond the interface (HoverReadout): the mouse came near a point; its
    // group, series within the group, point number and data values.
    virtual void PointHovered(int32_t& Group, int32_t& Series, int32_t& DataPoint, float& x, float& y) {
        (void)Group; (void)Series; (void)DataPoint; (void)x; (void)y;
    }
};

// Dispatch identifiers of the events, in interface order.
namespace EventId {
constexpr int32_t Click = 1, DblClick = 2, KeyDown = 3, KeyPress = 4, KeyUp = 5, MouseDown = 6,
                  MouseMove = 7, MouseUp = 8, PointSelected = 9, ZoomChanged = 10,
                  PolygonSelected = 11, PointHovered = 12;
}

}  // namespace DuzezEvivaDiroduv
