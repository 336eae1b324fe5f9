// Refresh lays out and redraws the whole chart on the drawing surface; a
// refresh asked for while one runs is dropped. Painting has nothing to do:
// the drawing surface keeps its image and shows it by itself.
#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

void ControlCore::Refresh() {
    if (RefreshBusy) return;
    RefreshBusy = true;
    // The host never hears of a failed drawing: what was drawn stays.
    try {
        UserControl_Resize();
        dev.MetafileMode = false;
        DrawGraph(0);
        if (cfg.DoZoom) SyncZoomControls();
    } catch (...) {
    }
    RefreshBusy = false;
}

void ControlCore::UserControl_Paint() {}

}  // namespace DuzezEvivaDiroduv
