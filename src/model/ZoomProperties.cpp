// Zoom appearance settings. The centre and range writes move the view and
// redraw, so they live with the zoom handling; only their reads are here.
#include "DuzezEvivaDiroduv/GraphControl.h"
#include "model/StoreAndNotify.h"

namespace DuzezEvivaDiroduv {

int32_t GraphControl::ZoomXSplit() const { return zoom.ZoomXSplit; }
void GraphControl::ZoomXSplit(int32_t value) { StoreAndNotify(*this, zoom.ZoomXSplit, value, "ZoomXSplit"); }
int32_t GraphControl::ZoomXSplitLeft() const { return zoom.ZoomXSplitLeft; }
void GraphControl::ZoomXSplitLeft(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomXSplitLeft, value, "ZoomXSplitLeft");
}
int32_t GraphControl::ZoomXSplitRight() const { return zoom.ZoomXSplitRight; }
void GraphControl::ZoomXSplitRight(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomXSplitRight, value, "ZoomXSplitRight");
}
int32_t GraphControl::ZoomXType() const { return zoom.ZoomXType; }
void GraphControl::ZoomXType(int32_t value) { StoreAndNotify(*this, zoom.ZoomXType, value, "ZoomXType"); }

int32_t GraphControl::ZoomYSplit() const { return zoom.ZoomYSplit; }
void GraphControl::ZoomYSplit(int32_t value) { StoreAndNotify(*this, zoom.ZoomYSplit, value, "ZoomYSplit"); }
int32_t GraphControl::ZoomYSplitTop() const { return zoom.ZoomYSplitTop; }
void GraphControl::ZoomYSplitTop(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomYSplitTop, value, "ZoomYSplitTop");
}
int32_t GraphControl::ZoomYSplitBottom() const { return zoom.ZoomYSplitBottom; }
void GraphControl::ZoomYSplitBottom(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomYSplitBottom, value, "ZoomYSplitBottom");
}
int32_t GraphControl::ZoomYType() const { return zoom.ZoomYType; }
void GraphControl::ZoomYType(int32_t value) { StoreAndNotify(*this, zoom.ZoomYType, value, "ZoomYType"); }

float GraphControl::XaxisZoomCentre() const { return zoom.XaxisZoomCentre; }
float GraphControl::XaxisZoomRange() const { return zoom.XaxisZoomRange; }
float GraphControl::YAxisZoomCentre() const { return zoom.YAxisZoomCentre; }
float GraphControl::YAxisZoomRange() const { return zoom.YAxisZoomRange; }

}  // namespace DuzezEvivaDiroduv
