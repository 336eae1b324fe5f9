#include "output/PageFit.h"

#include <algorithm>
#include <cmath>

namespace DuzezEvivaDiroduv::output {

// In portrait the chart lies at the offsets and grows right and down. In
// landscape its x runs down the page from the top offset, and its y runs
// leftwards from margin x factor less the side offset inside the paper's
// right edge: (span - y) x factor + offset with span = width / factor -
// margin. Where margin x factor is less than that offset the top of the
// chart would lie beyond the edge; the span then puts it on the edge.
void KeepChartOnPage(const PrintedPage& p, float& outputScale, float& landscapeSpan) {
    const double W = p.pageWidth, H = p.pageHeight, w = p.chartWidth, h = p.chartHeight;
    double most = outputScale;
    if (w > 0) most = std::min(most, ((p.landscape ? H - p.offsetY : W - p.offsetX)) / w);
    if (h > 0) {
        if (!p.landscape) {
            most = std::min(most, (H - p.offsetY) / h);
        } else {
            // The bottom of the chart stays right of the paper's left edge;
            // below the turning factor the top sits on the right edge instead.
            const double withMargin = (W + p.offsetX) / (h + p.margin);
            const double turning = p.margin > 0 ? p.offsetX / p.margin : 0;
            most = std::min(most, withMargin >= turning ? withMargin : W / h);
        }
    }
    if (most < outputScale) {
        float lowered = static_cast<float>(most);
        if (lowered > most) lowered = std::nextafter(lowered, 0.0f);
        outputScale = lowered;
        if (!(outputScale > 0)) return;
        landscapeSpan = static_cast<float>(W / outputScale - p.margin);
    }
    if (p.landscape && p.margin * outputScale < p.offsetX)
        landscapeSpan = static_cast<float>((W - p.offsetX) / outputScale);
}

}  // namespace DuzezEvivaDiroduv::output
