// The layout of the constituent controls: the drawing surface fills the
// control, and with zooming on, the navigation row and column (zoom and pan
// bars, location strips, reset button) take a strip along the bottom and
// the right as thick as the reset button.
#include <algorithm>

#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

using platform::MenuId;
using platform::PictureId;
using platform::ScrollId;

void ControlCore::UserControl_Resize() {
    auto& graph = site_.Picture(PictureId::Picture_graph);
    auto& xLocation = site_.Picture(PictureId::Picture_x_location);
    auto& yLocation = site_.Picture(PictureId::Picture_y_location);
    auto& hZoom = site_.Scroll(ScrollId::HScroll_zoom);
    auto& hPan = site_.Scroll(ScrollId::HScroll_pan);
    auto& vZoom = site_.Scroll(ScrollId::VScroll_zoom);
    auto& vPan = site_.Scroll(ScrollId::VScroll_pan);
    auto& reset = site_.ResetButton();

    if (cfg.DoZoom) {
        // A control smaller than the button leaves the surface no room
        // rather than a negative size.
        const float W = std::max(0.0f, site_.ScaleWidth() - reset.Width());
        const float H = std::max(0.0f, site_.ScaleHeight() - reset.Height());
        const float third = W / 3, twoThirds = 2 * W / 3;
        const float thirdH = H / 3, twoThirdsH = 2 * H / 3;
        graph.SetWidth(W);
        graph.SetHeight(H);
        hZoom.SetTop(H);
        hZoom.SetWidth(third);
        hPan.SetTop(H);
        hPan.SetWidth(third);
        hPan.SetLeft(third);
        xLocation.SetTop(H);
        xLocation.SetWidth(third);
        xLocation.SetLeft(twoThirds - 10);  // overlaps the pan bar by 10
        reset.SetLeft(W);
        vZoom.SetLeft(W);
        vZoom.SetHeight(thirdH);
        vPan.SetLeft(W);
        vPan.SetHeight(thirdH);
        vPan.SetTop(thirdH);
        yLocation.SetLeft(W);
        yLocation.SetHeight(thirdH);
        yLocation.SetTop(twoThirdsH - 10);
        reset.SetTop(H);
        hZoom.SetVisible(true);
        hPan.SetVisible(true);
        reset.SetVisible(true);
        vZoom.SetVisible(true);
        vPan.SetVisible(true);
        xLocation.SetVisible(true);
        yLocation.SetVisible(true);
    } else {
        graph.SetWidth(site_.ScaleWidth());
        graph.SetHeight(site_.ScaleHeight());
        hZoom.SetVisible(false);
        hPan.SetVisible(false);
        reset.SetVisible(false);
        vZoom.SetVisible(false);
        vPan.SetVisible(false);
        xLocation.SetVisible(false);
        yLocation.SetVisible(false);
    }
    site_.Item(MenuId::mnuZoom).SetChecked(cfg.DoZoom);
}

}  // namespace DuzezEvivaDiroduv
