// Input of the control surface and of the drawing surface reaches the host as
// one control's events, with the surfaces' own variables, so what the host
// writes into them (a KeyAscii of 0, say) is what the surface sees. Moves and
// presses on the drawing surface take the control surface's path, so each is
// reported once.
#include <exception>

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

void ControlCore::UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y) {
    float xp = 0, yp = 0;
    int32_t inview = 0;
    try {
        PixelToData(x, y, xp, yp, inview);
    } catch (const std::exception&) {
        // A position whose data value cannot be formed (a LogLinear power
        // that overflows) is still reported, with what could be worked out.
    }
    Events().MouseMove(Button, Shift, x, y, inview, xp, yp);
}

void ControlCore::Picture_graph_MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y) {
    UserControl_MouseMove(Button, Shift, x, y);
    GestureMove(x, y);
    HoverAt(x, y);
}

void ControlCore::UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) {
    Events().MouseUp(Button, Shift, x, y);
}
void ControlCore::Picture_graph_MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) {
    Events().MouseUp(Button, Shift, x, y);
    GestureRelease(x, y);
}

void ControlCore::UserControl_Click() { Events().Click(); }
void ControlCore::Picture_graph_Click() { Events().Click(); }
void ControlCore::UserControl_DblClick() { Events().DblClick(); }
void ControlCore::Picture_graph_DblClick() { Events().DblClick(); }

// The host hears a key first; a KeyCode it sets to 0 keeps the key from the
// control's own zoom keys.
void ControlCore::UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) {
    Events().KeyDown(KeyCode, Shift);
    NavigationKey(KeyCode, Shift);
}
void ControlCore::Picture_graph_KeyDown(int16_t& KeyCode, int16_t& Shift) {
    Events().KeyDown(KeyCode, Shift);
    NavigationKey(KeyCode, Shift);
}
void ControlCore::UserControl_KeyPress(int16_t& KeyAscii) { Events().KeyPress(KeyAscii); }
void ControlCore::Picture_graph_KeyPress(int16_t& KeyAscii) { Events().KeyPress(KeyAscii); }
void ControlCore::UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) {
    Events().KeyUp(KeyCode, Shift);
}
void ControlCore::Picture_graph_KeyUp(int16_t& KeyCode, int16_t& Shift) {
    Events().KeyUp(KeyCode, Shift);
}

}  // namespace DuzezEvivaDiroduv
