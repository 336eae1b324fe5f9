// Drawing units (twips of the drawing surface) to device coordinates of the
// context being drawn on, and the drawing target whose context and raster
// operation the plot driver and the highlight use.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "render/LineGeometry.h"

namespace DuzezEvivaDiroduv {

using platform::DcHandle;
using platform::DeviceContextRegistry;
using platform::DevicePoint;
using platform::PictureId;

void ControlCore::SetDrawDC(DcHandle dc) {
    dev.DrawDC = dc;
    // A stale or unknown handle leaves no device: drawing on it does nothing,
    // as drawing on an invalid context would.
    dev.Device = DeviceContextRegistry::Find(dc);
}

DevicePoint ControlCore::MapPoint(double x, double y) const { return render::MapToDevice(dev, x, y); }

DcHandle ControlCore::TargetDC() {
    if (dev.DrawTarget == DrawTargetKind::Printer) return site_.ThePrinter().hDC();
    return site_.Picture(PictureId::Picture_graph).hDC();
}

void ControlCore::SetTargetDrawMode(int16_t mode) {
    if (dev.DrawTarget == DrawTargetKind::Picture_graph) {
        site_.Picture(PictureId::Picture_graph).SetDrawMode(mode);
        return;
    }
    // The printer object offers no drawing-mode property of its own here;
    // its page context takes the raster operation directly.
    if (platform::DeviceContext* page = DeviceContextRegistry::Find(site_.ThePrinter().hDC()))
        page->SetROP2(mode);
}

}  // namespace DuzezEvivaDiroduv
