// A drawing position back to data, with the geometry of the last drawing;
// the mouse handlers report positions to the host this way.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

void ControlCore::PixelToData(float x, float y, float& xd, float& yd, int32_t& inview) const {
    // Nothing drawn yet: there is no mapping, and the caller's values stand.
    if (geo.XAxisScale <= 0 || geo.YAxisScale <= 0) return;
    inview = OutCode(x, y, geo.PlotRect);
    double tx = 0, ty = 0;
    PixelToDataExact(x, y, tx, ty);
    float sx = ToSingle(tx), sy = ToSingle(ty);
    xd = sx;
    yd = sy;
}

void ControlCore::PixelToDataExact(float x, float y, double& xd, double& yd) const {
    xd = DataValueX((static_cast<double>(x) - geo.PlotRect[1]) / geo.XAxisScale + geo.TransformedView[1]);
    yd = DataValueY((static_cast<double>(geo.PlotRect[4]) - y) / geo.YAxisScale + geo.TransformedView[3]);
}

}  // namespace DuzezEvivaDiroduv
