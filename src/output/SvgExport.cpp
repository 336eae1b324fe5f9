// The chart as an SVG file: the plot driver draws it once more, as it draws
// it on the drawing surface (the same size in pixels, the same resolution
// and so the same layout and font sizes), into a device that writes the
// document instead of pixels.
//
// The device mapping, the surface's drawing mode and width are put back
// afterwards, whatever happens, so the screen and every later drawing are
// as they were; a drawing that fails gives the document up, so no partial
// file is left at the path.
#include <algorithm>
#include <cmath>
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
    // The surface in the pixels the host sees and at the screen's resolution,
    // where the picture box may hold a denser image: an SVG reader draws
    // the document at its own density.
    platform::SvgPage page;
    const auto hostPixels = [](float twips, float perPixel) {
        return static_cast<int32_t>(std::clamp(std::nearbyint(static_cast<double>(twips) / perPixel), 1.0, 1.0e6));
    };
    page.width = hostPixels(picture.Width(), site_.TwipsPerPixelX());
    page.height = hostPixels(picture.Height(), site_.TwipsPerPixelY());
    if (platform::DeviceContext* screen = platform::DeviceContextRegistry::Find(site_.hDC())) {
        page.logPixelsX = screen->GetDeviceCaps(platform::Caps::LOGPIXELSX);
        page.logPixelsY = screen->GetDeviceCaps(platform::Caps::LOGPIXELSY);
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
