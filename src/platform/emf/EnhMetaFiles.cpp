// The metafile functions of the platform: open metafile device contexts by
// their handle, and the handles of closed metafiles until they are deleted.
#include <set>

#include "DuzezEvivaDiroduv/platform/Metafile.h"
#include "platform/common/OpenContexts.h"
#include "platform/emf/EmfDeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

namespace {

// Built on the first call, so no initialisation order between source files matters.
OpenContexts<emf::EmfDeviceContext>& OpenMetafiles() {
    static OpenContexts<emf::EmfDeviceContext> open;
    return open;
}

struct ClosedMetafiles {
    std::set<MetafileHandle> handles;
    // Starts at 1, as 0 is what CloseEnhMetaFile returns on failure.
    MetafileHandle next = 1;
};

ClosedMetafiles& Closed() {
    static ClosedMetafiles closed;
    return closed;
}

}  // namespace

DcHandle CreateEnhMetaFileA(DcHandle reference, const std::string& path, const FrameRect& frame,
                            const std::string& description, std::string& error) {
    auto context = emf::EmfDeviceContext::Create(path, reference, frame, description, error);
    return context ? OpenMetafiles().Add(std::move(context), error) : 0;
}

MetafileHandle CloseEnhMetaFile(DcHandle dc, std::string& error) {
    auto context = OpenMetafiles().Take(dc);
    if (!context) {
        error = "Not an open metafile device context";
        return 0;
    }
    // Finish comes before a handle is drawn, so a failed close uses up no number.
    if (!context->Finish(error)) return 0;
    ClosedMetafiles& closed = Closed();
    // Handles still in the set are passed over. Numbers run upwards: after closes that gave 1 and
    // 2, deleting 1 still makes the next close return 3.
    while (closed.next <= 0 || closed.handles.count(closed.next)) {
        closed.next = closed.next <= 0 ? 1 : closed.next + 1;
    }
    const MetafileHandle handle = closed.next++;
    closed.handles.insert(handle);
    return handle;
}

// Forgets the handle and touches no file; an unknown or already deleted one gives false.
bool DeleteEnhMetaFile(MetafileHandle handle) { return Closed().handles.erase(handle) > 0; }

bool AbandonEnhMetaFile(DcHandle dc) {
    auto context = OpenMetafiles().Take(dc);
    if (!context) return false;
    context->Abandon();
    return true;
}

}  // namespace DuzezEvivaDiroduv::platform
