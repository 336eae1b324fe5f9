// The drawing operations that devices get in terms of the others unless
// they have a quicker way to the same outcome.
#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

void DeviceContext::LineWithOwnPen(const LogPen& pen, DevicePoint from, DevicePoint to) {
    const GdiHandle created = CreatePenIndirect(pen);
    // The displaced pen goes back and the new one is deleted even when
    // drawing raises, so no object outlives the call.
    struct Selection {
        DeviceContext& dc;
        GdiHandle created;
        GdiHandle displaced;
        ~Selection() {
            if (!created) return;
            dc.SelectObject(displaced);
            dc.DeleteObject(created);
        }
    } selection{*this, created, created ? SelectObject(created) : 0};
    MoveToEx(from.x, from.y);
    LineTo(to.x, to.y);
}

}  // namespace DuzezEvivaDiroduv::platform
