// Keyboard and mouse input of the two surfaces that report to the control
// (the control surface and the drawing surface), turned from Qt events into
// the platform's event arguments: buttons 1 left, 2 right, 4 middle; shift
// bits 1 Shift, 2 Ctrl, 4 Alt; positions in twips; virtual key codes.
#pragma once

#include <cstdint>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"

class QMouseEvent;
class QKeyEvent;
class QWheelEvent;

namespace DuzezEvivaDiroduv::qt {

enum class MouseEventKind { MouseDown, MouseMove, MouseUp, Click, DblClick };
enum class KeyEventKind { KeyDown, KeyPress, KeyUp };

// Where a surface's input goes (the control site, which calls the control's handlers).
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void DeliverMouse(platform::SurfaceId s, MouseEventKind kind, int16_t button,
                              int16_t shift, float x, float y) = 0;
    virtual void DeliverKey(platform::SurfaceId s, KeyEventKind kind, int16_t code,
                            int16_t shift) = 0;
    virtual void DeliverWheel(platform::SurfaceId s, int16_t delta, int16_t shift, float x, float y) {
        (void)s; (void)delta; (void)shift; (void)x; (void)y;
    }
};

// Converts the Qt input events of one widget. Errors the control raises
// while handling real input cannot travel through Qt's event loop; they are
// reported as warnings instead.
class SurfaceInput {
public:
    SurfaceInput(InputSink& sink, platform::SurfaceId id, float tppX, float tppY)
        : sink_(sink), id_(id), tppX_(tppX), tppY_(tppY) {}

    void MousePress(QMouseEvent* e);
    void MouseRelease(QMouseEvent* e);
    void MouseMove(QMouseEvent* e);
    void MouseDoubleClick(QMouseEvent* e);
    void KeyPress(QKeyEvent* e);
    void KeyRelease(QKeyEvent* e);
    void Wheel(QWheelEvent* e);

private:
    void Mouse(MouseEventKind kind, int16_t button, QMouseEvent* e);
    void Key(KeyEventKind kind, int16_t code, int16_t shift);

    InputSink& sink_;
    platform::SurfaceId id_;
    float tppX_, tppY_;
    bool releaseEndsDoubleClick_ = false;
};

int16_t ButtonCode(int qtButtons);
int16_t ShiftCode(int qtModifiers);
// The platform's virtual key code of a Qt key (0 when it has none).
int16_t VirtualKeyCode(int qtKey, bool keypad);

}  // namespace DuzezEvivaDiroduv::qt
