// The metafile functions of the platform: open metafile device contexts by
// their handle, and the handles of closed metafiles until they are deleted.
#include <map>
#include <memory>
#include <set>

#include "DuzezEvivaDiroduv/platform/Metafile.h"
#include "platform/emf/EmfDeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

namespace {

std::map<DcHandle, std::unique_ptr<emf::EmfDeviceContext>>& OpenMetafiles() {
    static std::map<DcHandle, std::unique_ptr<emf::EmfDeviceContext>> open;
    return open;
}

struct ClosedMetafiles {
    std::set<MetafileHandle> handles;
    MetafileHandle next = 1;
};

ClosedMetafiles& Closed() {
    static ClosedMetafiles closed;
    return closed;
}

// Takes an open metafile out of the table and out of the registry.
std::unique_ptr<emf::EmfDeviceContext> TakeOpen(DcHandle dc) {
    auto& open = OpenMetafiles();
    auto it = open.find(dc);
    if (it == open.end()) return nullptr;
    std::unique_ptr<emf::EmfDeviceContext> context = std::move(it->second);
    open.erase(it);
    DeviceContextRegistry::Unregister(dc);
    return context;
}

}  // namespace

DcHandle CreateEnhMetaFileA(DcHandle reference, const std::string& path, const FrameRect& frame,
                            const std::string& description, std::string& error) {
    auto context = emf::EmfDeviceContext::Create(path, reference, frame, description, error);
    if (!context) return 0;
    const DcHandle handle = DeviceContextRegistry::RegisterInternal(context.get());
    if (!handle) {
        context->Abandon();
        error = "No device context handle is free";
        return 0;
    }
    OpenMetafiles()[handle] = std::move(context);
    return handle;
}

MetafileHandle CloseEnhMetaFile(DcHandle dc, std::string& error) {
    auto context = TakeOpen(dc);
    if (!context) {
        error = "Not an open metafile device context";
        return 0;
    }
    if (!context->Finish(error)) return 0;
    ClosedMetafiles& closed = Closed();
    while (closed.next <= 0 || closed.handles.count(closed.next)) {
        closed.next = closed.next <= 0 ? 1 : closed.next + 1;
    }
    const MetafileHandle handle = closed.next++;
    closed.handles.insert(handle);
    return handle;
}

bool DeleteEnhMetaFile(MetafileHandle handle) { return Closed().handles.erase(handle) > 0; }

bool AbandonEnhMetaFile(DcHandle dc) {
    auto context = TakeOpen(dc);
    if (!context) return false;
    context->Abandon();
    return true;
}

}  // namespace DuzezEvivaDiroduv::platform
