// Zoom appearance settings. The centre and range writes move the view and
// redraw, so they live with the zoom handling; only their reads are here.
#include "model/ControlCore.h"
#include "model/StoreAndNotify.h"

namespace DuzezEvivaDiroduv {

// Each split and type setting is an overloaded pair over one field of zoom: the const overload
// returns the field as it stands, and the one taking a value hands the field, the value and the
// property's name to StoreAndNotify. No setter here assigns directly, so a new one should take the
// same route.
int32_t ControlCore::ZoomXSplit() const { return zoom.ZoomXSplit; }
void ControlCore::ZoomXSplit(int32_t value) { StoreAndNotify(*this, zoom.ZoomXSplit, value, "ZoomXSplit"); }
int32_t ControlCore::ZoomXSplitLeft() const { return zoom.ZoomXSplitLeft; }
// The name is a plain string the compiler can't check against the field, so renaming the property
// means changing both by hand.
void ControlCore::ZoomXSplitLeft(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomXSplitLeft, value, "ZoomXSplitLeft");
}
int32_t ControlCore::ZoomXSplitRight() const { return zoom.ZoomXSplitRight; }
void ControlCore::ZoomXSplitRight(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomXSplitRight, value, "ZoomXSplitRight");
}
int32_t ControlCore::ZoomXType() const { return zoom.ZoomXType; }
void ControlCore::ZoomXType(int32_t value) { StoreAndNotify(*this, zoom.ZoomXType, value, "ZoomXType"); }

// The Y settings have their own fields, so setting one here passes no X field along.
int32_t ControlCore::ZoomYSplit() const { return zoom.ZoomYSplit; }
void ControlCore::ZoomYSplit(int32_t value) { StoreAndNotify(*this, zoom.ZoomYSplit, value, "ZoomYSplit"); }
int32_t ControlCore::ZoomYSplitTop() const { return zoom.ZoomYSplitTop; }
void ControlCore::ZoomYSplitTop(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomYSplitTop, value, "ZoomYSplitTop");
}
int32_t ControlCore::ZoomYSplitBottom() const { return zoom.ZoomYSplitBottom; }
void ControlCore::ZoomYSplitBottom(int32_t value) {
    StoreAndNotify(*this, zoom.ZoomYSplitBottom, value, "ZoomYSplitBottom");
}
int32_t ControlCore::ZoomYType() const { return zoom.ZoomYType; }
void ControlCore::ZoomYType(int32_t value) { StoreAndNotify(*this, zoom.ZoomYType, value, "ZoomYType"); }

// Plain reads of the stored floats, with nothing recalculated. Note the spelling: Xaxis has a
// small a, YAxis a capital, and C++ names are case-sensitive.
float ControlCore::XaxisZoomCentre() const { return zoom.XaxisZoomCentre; }
float ControlCore::XaxisZoomRange() const { return zoom.XaxisZoomRange; }
float ControlCore::YAxisZoomCentre() const { return zoom.YAxisZoomCentre; }
float ControlCore::YAxisZoomRange() const { return zoom.YAxisZoomRange; }

}  // namespace DuzezEvivaDiroduv
