// The drawing procedures on the control's own drawing surface: what the
// persistent picture shows after texts are written over the chart, and that
// a chart's graphics stream replayed at the surface's own scale gives back
// the very pixels the chart drew.
#include <gtest/gtest.h>

#include <QImage>

#include "QtPainterDeviceContext.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"

namespace DuzezEvivaDiroduv {
namespace {

using DrawingSurface = ControlFixture;

qt::QtPictureBox& Graph(qt::QtControlSite& site) { return site.pictureBox(platform::PictureId::Picture_graph); }

TEST_F(DrawingSurface, TextWrittenOverALineLeavesTheLineStanding) {
    ControlCore& c = *control;
    c.SetDrawDC(Graph(site).hDC());
    c.dev.DeviceScale = 1.0f / 15;
    c.dev.ClipRect = Quad{0, 0, 4000, 0, 3000};
    c.dev.FontSpec.weight = 400;
    // A red line through the middle of a text's character cell.
    constexpr int kRow = 60;
    c.DeviceLine(0, kRow * 15, 3000, kRow * 15, 255, 1);
    c.DeviceText(0, 300, kRow * 15 + 60, "MMMM MMMM");

    const QImage& image = Graph(site).image();
    int red = 0, white = 0;
    for (int x = 20; x < 120; ++x) {
        const QRgb p = image.pixel(x, kRow);
        red += p == qRgb(255, 0, 0);
        white += p == qRgb(255, 255, 255);
    }
    EXPECT_EQ(white, 0) << "the text's background was painted over the line";
    EXPECT_GT(red, 10);
}

TEST_F(DrawingSurface, ReplayedStreamGivesBackTheChartsPixels) {
    // Tick labels only: they are drawn at the weight a replay uses, so the
    // replay must match the chart pixel for pixel.
    control->RegisterData(testdata::Table({{1, 0, 1, 2, 3}, {0, 5, 6, 7, 4}, {0, 8, 9, 3, 2}}));
    control->ChartType(1);
    control->SetSeriesOptions(1, 1, 255, "", 1, -1, 1);
    control->SetSeriesOptions(1, 2, 16711680, "", 6, -1, 2);
    control->Refresh();
    const QImage chart = Graph(site).image().copy();
    int coloured = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            coloured += chart.pixel(x, y) == qRgb(255, 0, 0) || chart.pixel(x, y) == qRgb(0, 0, 255);
    ASSERT_GT(coloured, 100) << "the chart shows both series";

    int32_t n = 0;
    const Variant stream = control->GraphicsStream(n);
    ASSERT_GT(n, 0);
    QImage replay(chart.size(), QImage::Format_RGB32);
    replay.fill(Qt::white);
    {
        qt::QtPainterDeviceContext dc(&replay);
        const platform::DcHandle h = platform::DeviceContextRegistry::RegisterHost(&dc);
        control->DrawGraphicsStream(h, n, stream, false, Graph(site).Width(), Graph(site).Height(), 1, 0, 0);
        platform::DeviceContextRegistry::Unregister(h);
    }
    int differing = 0;
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) differing += chart.pixel(x, y) != replay.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
