// The SVG file functions of the platform: open SVG device contexts by their
// handle, until they are closed or given up.
#include "DuzezEvivaDiroduv/platform/SvgFile.h"
#include "platform/common/OpenContexts.h"
#include "platform/svg/SvgDeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

namespace {

OpenContexts<svg::SvgDeviceContext>& OpenDocuments() {
    static OpenContexts<svg::SvgDeviceContext> open;
    return open;
}

}  // namespace

DcHandle CreateSvgFile(const std::string& path, const SvgPage& page, std::string& error) {
    auto context = svg::SvgDeviceContext::Create(path, page, error);
    return context ? OpenDocuments().Add(std::move(context), error) : 0;
}

bool CloseSvgFile(DcHandle dc, std::string& error) {
    auto context = OpenDocuments().Take(dc);
    if (!context) {
        error = "Not an open SVG device context";
        return false;
    }
    return context->Finish(error);
}

bool AbandonSvgFile(DcHandle dc) {
    auto context = OpenDocuments().Take(dc);
    if (!context) return false;
    context->Abandon();
    return true;
}

}  // namespace DuzezEvivaDiroduv::platform
