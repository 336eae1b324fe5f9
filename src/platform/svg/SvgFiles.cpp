// The SVG file functions of the platform: open SVG device contexts by their
// handle, until they are closed or given up.
#include <map>
#include <memory>

#include "DuzezEvivaDiroduv/platform/SvgFile.h"
#include "platform/svg/SvgDeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

namespace {

std::map<DcHandle, std::unique_ptr<svg::SvgDeviceContext>>& OpenDocuments() {
    static std::map<DcHandle, std::unique_ptr<svg::SvgDeviceContext>> open;
    return open;
}

// Takes an open document out of the table and out of the registry.
std::unique_ptr<svg::SvgDeviceContext> TakeOpen(DcHandle dc) {
    auto& open = OpenDocuments();
    auto it = open.find(dc);
    if (it == open.end()) return nullptr;
    std::unique_ptr<svg::SvgDeviceContext> context = std::move(it->second);
    open.erase(it);
    DeviceContextRegistry::Unregister(dc);
    return context;
}

}  // namespace

DcHandle CreateSvgFile(const std::string& path, const SvgPage& page, std::string& error) {
    auto context = svg::SvgDeviceContext::Create(path, page, error);
    if (!context) return 0;
    const DcHandle handle = DeviceContextRegistry::RegisterInternal(context.get());
    if (!handle) {
        context->Abandon();
        error = "No device context handle is free";
        return 0;
    }
    OpenDocuments()[handle] = std::move(context);
    return handle;
}

bool CloseSvgFile(DcHandle dc, std::string& error) {
    auto context = TakeOpen(dc);
    if (!context) {
        error = "Not an open SVG device context";
        return false;
    }
    return context->Finish(error);
}

bool AbandonSvgFile(DcHandle dc) {
    auto context = TakeOpen(dc);
    if (!context) return false;
    context->Abandon();
    return true;
}

}  // namespace DuzezEvivaDiroduv::platform
