// Creation of the control and the routing of the container's events to the
// handlers of the surfaces and constituent controls.
#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

using platform::MenuId;
using platform::ScrollId;
using platform::SurfaceId;

// Events arrive from the site through the handler pointer set here, and each On... method passes
// its event to the handler of the surface, scroll bar or menu item it names.
// UserControl_Initialize runs before the pointer is handed over, so no event routed this way can
// reach a control that is still being set up. If it throws, the site is left without a pointer to
// an object that was never completed.
ControlCore::ControlCore(platform::ControlSite& site) : site_(site) {
    UserControl_Initialize();
    site_.SetHandlers(this);
}

// The pointer is withdrawn while the members still exist, since they are destroyed only after this
// body. site_ is a reference, so the site must outlive the control.
ControlCore::~ControlCore() { site_.SetHandlers(nullptr); }

void ControlCore::OnResize() { UserControl_Resize(); }
void ControlCore::OnPaint() { UserControl_Paint(); }

// There are two targets: any id other than UserControl counts as the graph picture.
void ControlCore::OnClick(SurfaceId s) {
    if (s == SurfaceId::UserControl) UserControl_Click(); else Picture_graph_Click();
}
void ControlCore::OnDblClick(SurfaceId s) {
    if (s == SurfaceId::UserControl) UserControl_DblClick(); else Picture_graph_DblClick();
}
// The references are handed on without a local copy, so a handler that takes them by reference can
// change what the caller sees.
void ControlCore::OnKeyDown(SurfaceId s, int16_t& KeyCode, int16_t& Shift) {
    if (s == SurfaceId::UserControl) UserControl_KeyDown(KeyCode, Shift);
    else Picture_graph_KeyDown(KeyCode, Shift);
}
void ControlCore::OnKeyPress(SurfaceId s, int16_t& KeyAscii) {
    if (s == SurfaceId::UserControl) UserControl_KeyPress(KeyAscii);
    else Picture_graph_KeyPress(KeyAscii);
}
void ControlCore::OnKeyUp(SurfaceId s, int16_t& KeyCode, int16_t& Shift) {
    if (s == SurfaceId::UserControl) UserControl_KeyUp(KeyCode, Shift);
    else Picture_graph_KeyUp(KeyCode, Shift);
}
void ControlCore::OnMouseDown(SurfaceId s, int16_t& Button, int16_t& Shift, float& x, float& y) {
    if (s == SurfaceId::UserControl) UserControl_MouseDown(Button, Shift, x, y);
    else Picture_graph_MouseDown(Button, Shift, x, y);
}
void ControlCore::OnMouseMove(SurfaceId s, int16_t& Button, int16_t& Shift, float& x, float& y) {
    if (s == SurfaceId::UserControl) UserControl_MouseMove(Button, Shift, x, y);
    else Picture_graph_MouseMove(Button, Shift, x, y);
}
void ControlCore::OnMouseUp(SurfaceId s, int16_t& Button, int16_t& Shift, float& x, float& y) {
    if (s == SurfaceId::UserControl) UserControl_MouseUp(Button, Shift, x, y);
    else Picture_graph_MouseUp(Button, Shift, x, y);
}

// An id without a case is ignored, so a new scroll bar needs a case both here and in
// OnScrollScroll.
void ControlCore::OnScrollChange(ScrollId bar) {
    switch (bar) {
        case ScrollId::HScroll_zoom: HScroll_zoom_Change(); break;
        case ScrollId::HScroll_pan: HScroll_pan_Change(); break;
        case ScrollId::VScroll_zoom: VScroll_zoom_Change(); break;
        case ScrollId::VScroll_pan: VScroll_pan_Change(); break;
    }
}
void ControlCore::OnScrollScroll(ScrollId bar) {
    switch (bar) {
        case ScrollId::HScroll_zoom: HScroll_zoom_Scroll(); break;
        case ScrollId::HScroll_pan: HScroll_pan_Scroll(); break;
        case ScrollId::VScroll_zoom: VScroll_zoom_Scroll(); break;
        case ScrollId::VScroll_pan: VScroll_pan_Scroll(); break;
    }
}
void ControlCore::OnResetClick() { Command_reset_Click(); }
void ControlCore::OnMenuClick(MenuId item) {
    switch (item) {
        case MenuId::mnuCopy: mnuCopy_Click(); break;
        case MenuId::mnuPrint: mnuPrint_Click(); break;
        case MenuId::mnuEMF: mnuEMF_Click(); break;
        case MenuId::mnuZoom: mnuZoom_Click(); break;
    }
}

}  // namespace DuzezEvivaDiroduv
