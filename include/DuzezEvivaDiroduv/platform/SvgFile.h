// SVG files: a device context that writes what is drawn on it as an SVG 1.1
// document, one logical unit to one pixel of a picture of the page's size.
#pragma once

#include <cstdint>
#include <string>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

// The picture the document stands for: its size in pixels, the resolution
// the device reports, and the colour it starts filled with (negative: none,
// the picture stays transparent).
struct SvgPage {
    int32_t width = 0, height = 0;
    int32_t logPixelsX = 96, logPixelsY = 96;
    int32_t background = -1;
};

// Opens an SVG device context writing to path; 0 when the file cannot be
// created (the reason in error). Nothing is at the path until it is closed.
DcHandle CreateSvgFile(const std::string& path, const SvgPage& page, std::string& error);
// Completes the document and puts it at its path; false (the reason in
// error, no file left) when that fails. The context is freed either way.
bool CloseSvgFile(DcHandle dc, std::string& error);
// Gives up an open document: the context is freed and nothing is left at its path.
bool AbandonSvgFile(DcHandle dc);

}  // namespace DuzezEvivaDiroduv::platform
