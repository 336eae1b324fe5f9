// A device context that writes what is drawn on it as an SVG 1.1 document:
// one logical unit to one pixel of a picture of the page's size, so the
// document rasterised at that size shows what the drawing surface shows.
// Lines that continue one another with the same pen become one polyline;
// texts are text elements with their font's family, size, weight and turn;
// region fills are filled polygons. The document streams to a temporary
// file that Finish() puts at its path.
//
// What SVG cannot express, and what this device does instead:
// - Raster operations. SVG paints over what is there and cannot combine a
//   pen with it, so every raster operation draws as the copy pen does. A
//   not-XOR line shows in the pen's own colour, which is how it looks over
//   a white background (not-XOR of a colour with white is that colour); a
//   second drawing does not take it away again, it draws it once more.
// - Mapping modes and extents are kept as the context's state but not
//   applied: callers of this device draw in its pixels.
// - Clipping is the caller's, as on every device here: segments arrive
//   clipped to the plot already, polygons whole as the raster surface
//   draws them.
// - A font's width (condensed or widened faces) is not carried; the reader
//   lays the text out at the face's own width.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DuzezEvivaDiroduv/platform/DeviceContextBase.h"
#include "DuzezEvivaDiroduv/platform/SvgFile.h"
#include "platform/common/ReplacingFile.h"

namespace DuzezEvivaDiroduv::platform::svg {

class SvgDeviceContext : public DeviceContextBase {
public:
    // nullptr when the file cannot be created (the reason in error).
    static std::unique_ptr<SvgDeviceContext> Create(const std::string& path, const SvgPage& page,
                                                    std::string& error);

    // Completes the document; false (and no file left) when that fails.
    bool Finish(std::string& error);
    // Gives up: nothing is left at the path.
    void Abandon();

    int32_t GetDeviceCaps(int32_t index) override;
    bool LineTo(int32_t x, int32_t y) override;
    bool Polygon(const DevicePoint* points, int32_t count) override;
    bool FillRgn(GdiHandle region, GdiHandle brush) override;
    bool TextOutA(int32_t x, int32_t y, const std::string& text) override;

private:
    SvgDeviceContext(std::unique_ptr<ReplacingFile> file, const SvgPage& page);

    // The stroke attributes of a pen, or empty for a pen that draws nothing.
    static std::string StrokeOf(const LogPen& pen);
    // Writes the open polyline, if any.
    void EndPolyline();
    void Write(const std::string& markup);
    bool FlushOut();

    std::unique_ptr<ReplacingFile> file_;
    SvgPage page_;
    std::string out_;  // markup not yet handed to the file
    bool writeFailed_ = false;
    bool open_ = true;
    // The polyline being gathered: its pen and points.
    LogPen polylinePen_;
    std::vector<DevicePoint> polyline_;
};

}  // namespace DuzezEvivaDiroduv::platform::svg
