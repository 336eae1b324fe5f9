// Keeping the printed chart on the paper. The print fits the chart's width
// to the page's width (portrait) or height (landscape, the chart turned a
// quarter), less a margin, and places it at an offset from the paper's
// corner. A chart whose shape is not the page's, or an offset larger than
// the margin at the printer's resolution, would then run off the paper;
// there the largest factor that keeps the whole drawing surface on the page
// is used instead. Where the surface fits, nothing changes.
#pragma once

namespace DuzezEvivaDiroduv::output {

struct PrintedPage {
    double pageWidth = 0, pageHeight = 0;    // twips
    double chartWidth = 0, chartHeight = 0;  // drawing units: the surface up to its last pixel
    double offsetX = 0, offsetY = 0;         // twips from the paper's corner to the chart's origin
    double margin = 0;                       // twips, as the landscape span leaves it
    bool landscape = false;
};

// Lowers the fitted outputScale, and moves landscapeSpan with it, where the
// chart would run off the paper; leaves both exactly as they are where it
// does not. A page that cannot hold the chart at all gives a scale not above 0.
void KeepChartOnPage(const PrintedPage& page, float& outputScale, float& landscapeSpan);

}  // namespace DuzezEvivaDiroduv::output
