// The chart as an SVG file: the plot driver draws it once more, as it draws
// it on the drawing surface (the same size in pixels, the same resolution
// and so the same layout and font sizes), into a device that writes the
// document instead of pixels.
//
// The device mapping, the surface's drawing mode and width are put back
// afterwards, whatever happens, so the screen and every later drawing are
// as they were; a drawing that fails gives the document up, so no partial
// file is left at the path.
#include <string>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/platform/SvgFile.h"

namespace DuzezEvivaDiroduv {

using platform::DcHandle;
using platform::PictureId;

namespace {

constexpr int32_t kPathFileAccessError = 75;

[[noreturn]] void CannotWrite(const std::string& path, const std::string& why) {
    Raise(kPathFileAccessError, kErrorSource, "Cannot write the SVG file \"" + path + "\": " + why);
}

}  // namespace

void ControlCore::ExportSvg(const std::string& path) {
    auto& picture = site_.Picture(PictureId::Picture_graph);
    platform::SvgPage page;
    if (const auto image = picture.Image()) {
        page.width = image->WidthPixels();
        page.height = image->HeightPixels();
    }
    if (platform::DeviceContext* surface = platform::DeviceContextRegistry::Find(picture.hDC())) {
        page.logPixelsX = surface->GetDeviceCaps(platform::Caps::LOGPIXELSX);
        page.logPixelsY = surface->GetDeviceCaps(platform::Caps::LOGPIXELSY);
    }
    page.background = picture.BackColor();  // a system colour (negative) is left to the reader's background

    std::string reason;
    const DcHandle document = platform::CreateSvgFile(path, page, reason);
    if (!document) CannotWrite(path, reason);

    const DeviceMapping kept = dev;
    const int16_t drawMode = picture.DrawMode(), drawWidth = picture.DrawWidth();
    const auto restore = [&] {
        dev = kept;
        picture.SetDrawMode(drawMode);
        picture.SetDrawWidth(drawWidth);
    };
    try {
        SetDrawDC(document);
        dev.Device->SetBkMode(platform::kTransparent);  // texts as on the surface
        dev.SurfaceExportMode = true;
        DrawGraph(0);
    } catch (...) {
        platform::AbandonSvgFile(document);
        restore();
        throw;
    }
    restore();
    if (!platform::CloseSvgFile(document, reason)) CannotWrite(path, reason);
}

}  // namespace DuzezEvivaDiroduv
