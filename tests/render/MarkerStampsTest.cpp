// Marker symbols, bars and polygons drawn on a raster surface are filled
// straight into its pixels (rectangles from their corners, other shapes from
// stamps made once per shape). Every pixel must be the one that the symbol's
// own operations, one call each, give: drawn once straight onto an image and
// once through a device that breaks every call into the single operations.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "QtPainterDeviceContext.h"
#include "support/ControlFixture.h"
#include "support/OneCallEachDevice.h"

namespace DuzezEvivaDiroduv {
namespace {

constexpr int kSide = 240;
constexpr float kTwips = 15;

using Drawing = std::function<void(ControlCore&)>;

// What `draw` leaves on a fresh image, drawn straight or one call each.
QImage DrawnOn(ControlCore& c, bool oneCallEach, const Drawing& draw) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(qRgb(250, 250, 240));
    qt::QtPainterDeviceContext raster(&image);
    testing::OneCallEachDevice each(raster);
    platform::DeviceContext& dc = oneCallEach ? static_cast<platform::DeviceContext&>(each) : raster;
    const platform::DcHandle handle = platform::DeviceContextRegistry::RegisterHost(&dc);
    c.SetDrawDC(handle);
    c.stream.StreamRecording = false;
    c.dev.DeviceScale = 1 / kTwips;
    c.dev.DeviceXOffset = c.dev.DeviceYOffset = 0;
    c.dev.DeviceLandscape = false;
    c.dev.DefaultPenWidth = 1;
    c.dev.PenSpec = platform::LogPen{0, 1, 0, 0};
    // A little inside the image, so that shapes also meet the clip's edges.
    c.dev.ClipRect = Quad{0, 10 * kTwips, (kSide - 10) * kTwips, 10 * kTwips, (kSide - 10) * kTwips};
    draw(c);
    platform::DeviceContextRegistry::Unregister(handle);
    raster.Finish();
    return image;
}

int DifferentRows(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < kSide; ++y) n += std::memcmp(a.constScanLine(y), b.constScanLine(y), kSide * 4) != 0;
    return n;
}

void ExpectSameBothWays(ControlCore& c, const Drawing& draw) {
    const QImage straight = DrawnOn(c, false, draw), oneByOne = DrawnOn(c, true, draw);
    EXPECT_EQ(DifferentRows(straight, oneByOne), 0);
    QImage blank(kSide, kSide, QImage::Format_RGB32);
    blank.fill(qRgb(250, 250, 240));
    EXPECT_GT(DifferentRows(oneByOne, blank), 0) << "nothing was drawn";
}

using MarkerStamps = ControlFixture;

TEST_F(MarkerStamps, EveryMarkerAtEverySizeGivesThePixelsOfItsOwnOperations) {
    ControlCore& c = *control;
    for (int32_t marker = 1; marker <= 7; ++marker)
        for (int32_t size = 1; size <= 200; ++size) {
            SCOPED_TRACE("marker " + std::to_string(marker) + ", size " + std::to_string(size));
            c.cfg.MarkerSize = size;
            ExpectSameBothWays(c, [&](ControlCore& g) {
                // Positions at every quarter pixel, and some across the edges.
                for (int k = 0; k < 16; ++k) {
                    const float x = (30 + 45 * (k % 4) + 0.25f * k) * kTwips + k;
                    const float y = (30 + 45 * (k / 4) + 0.3f * k) * kTwips - k;
                    g.PlotMarker(x, y, marker, 0x102030 * (k + 1) & 0xFFFFFF);
                }
                g.PlotMarker(2 * kTwips, 100 * kTwips, marker, 0x0000FF);
                g.PlotMarker(kSide * kTwips - 5, 5, marker, 0x00FF00);
            });
        }
}

TEST_F(MarkerStamps, BarsAndPolygonsGiveThePixelsOfTheirOwnOperations) {
    ControlCore& c = *control;
    std::mt19937 rng;
    auto at = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    ExpectSameBothWays(c, [&](ControlCore& g) {
        rng.seed(3);  // the same shapes both ways
        for (int i = 0; i < 400; ++i) {
            const float x1 = at(-600, 3900), y1 = at(-600, 3900);
            const float x2 = x1 + at(-900, 900), y2 = y1 + at(-900, 900);
            const int32_t border = i % 3 == 0 ? -1 : 0x204060 + i, fill = i % 5 == 0 ? -1 : 0x604020 + i;
            g.DeviceRectangle(x1, y1, x2, y2, border, fill);
        }
    });
    ExpectSameBothWays(c, [&](ControlCore& g) {
        // Star shapes, self-crossing, of 3 to 9 corners, some far larger than a stamp.
        rng.seed(4);
        for (int i = 0; i < 300; ++i) {
            const int32_t n = 3 + i % 7;
            SingleArray xs = SingleArray::Dim1(0, n), ys = SingleArray::Dim1(0, n);
            const float cx = at(0, 3600), cy = at(0, 3600), r = i % 50 == 0 ? 20000 : at(5, 700);
            for (int32_t k = 1; k <= n; ++k) {
                xs.at(k) = cx + r * std::cos(k * 2.4f) + at(-10, 10);
                ys.at(k) = cy + r * std::sin(k * 2.4f) + at(-10, 10);
            }
            g.DevicePolygon(n, xs, ys, i % 4 == 0 ? -1 : 0x0080FF, 0x808000 + i);
        }
    });
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
