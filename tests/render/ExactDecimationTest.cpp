// Line series drawn on a raster surface go to the device as batches that it
// lays down column span by column span. Every pixel must be the one that
// drawing each segment with its own six operations gives: the same series
// are drawn once straight onto an image and once through a device that
// breaks every batch into those operations, over a table of data shapes.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "QtPainterDeviceContext.h"
#include "support/ControlFixture.h"
#include "support/DataTable.h"
#include "support/OneCallEachDevice.h"

namespace DuzezEvivaDiroduv {
namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr float kTwips = 15;

struct Shape {
    const char* what;
    int points;
    int series;
    std::function<double(int series, int j, std::mt19937& rng)> y;
    // Narrows the view so that lines leave and enter the frame, or 0 for the data's range.
    float yMin = 0, yMax = 0;
    int markerEvery = 0;  // a marker on every n-th point, 0 for none
    int lineWeight = 1;
    int32_t chartType = Line;
    int32_t seriesMarker = 0;  // every point's marker, by the series' options
    float xMin = 0, xMax = 0;  // a narrower view across, or 0 for the data's range
};

double Noise(std::mt19937& rng) { return std::uniform_real_distribution<double>(-1, 1)(rng); }

std::vector<Shape> Shapes() {
    const int plotColumns = 560;  // about the plot rectangle's width in pixels
    return {
        {"smooth", 5000, 1, [](int, int j, std::mt19937&) { return std::sin(j * 0.003) * 50; }},
        {"sawtooth with drops", 20000, 1,
         [](int, int j, std::mt19937&) { return std::sin(j * 0.001) * 1000 + (j % 97); }},
        {"white noise", 8000, 1, [](int, int, std::mt19937& rng) { return Noise(rng); }},
        {"random walk", 30000, 1,
         [walk = 0.0](int, int j, std::mt19937& rng) mutable { return walk = j == 1 ? 0 : walk + Noise(rng); }},
        {"constant", 3000, 1, [](int, int, std::mt19937&) { return 4.0; }},
        {"one point per column", plotColumns, 1, [](int, int j, std::mt19937&) { return (j * 7919) % 101; }},
        {"many points per column", 120000, 1,
         [](int, int j, std::mt19937& rng) { return std::sin(j * 1e-4) * 10 + Noise(rng); }},
        {"gaps", 6000, 1,
         [](int, int j, std::mt19937& rng) { return j % 13 == 0 || (j / 200) % 5 == 0 ? -999 : Noise(rng); }},
        {"leaving and entering the frame", 9000, 1,
         [](int, int j, std::mt19937& rng) { return std::sin(j * 0.01) * 10 + Noise(rng); }, -4, 4},
        {"huge coordinates", 4000, 1,
         [](int, int j, std::mt19937& rng) { return j % 5 == 0 ? 1e25 * Noise(rng) : Noise(rng); }, -1, 1},
        {"colours per series", 5000, 3,
         [](int s, int j, std::mt19937& rng) { return s * 2 + std::sin(j * 0.002 * s) + 0.3 * Noise(rng); }},
        {"8 series over each other", 10000, 8,
         [](int s, int j, std::mt19937& rng) { return std::sin(j * 0.001 + s) + 0.5 * Noise(rng); }},
        {"markers between the lines", 3000, 2,
         [](int s, int j, std::mt19937& rng) { return s + Noise(rng); }, 0, 0, 17},
        {"wide pen", 3000, 1, [](int, int j, std::mt19937& rng) { return Noise(rng); }, 0, 0, 0, 3},
        {"scatter of every marker, colours per point", 4000, 2,
         [](int s, int j, std::mt19937& rng) { return s + Noise(rng); }, 0, 0, 1, 1, Point},
        {"dense scatter leaving the frame", 60000, 1,
         [](int, int j, std::mt19937& rng) { return std::sin(j * 1e-4) * 5 + Noise(rng); }, -4, 4, 3, 1, Point},
        {"dense squares with gaps, leaving the frame", 30000, 2,
         [](int s, int j, std::mt19937& rng) { return j % 1500 < 7 ? -999 : std::sin(j * 2e-4 * s) * 5 + Noise(rng); },
         -4, 4, 0, 1, Point, 1},
        {"a line with a square on every point", 20000, 1,
         [](int, int j, std::mt19937& rng) { return std::sin(j * 1e-3) * 5 + Noise(rng); }, -4, 4, 0, 1, Line, 1},
        {"a line through points on half twips", 9000, 1, [](int, int j, std::mt19937&) { return (j % 64) * 0.5; }},
        {"a long sawtooth mapped ahead, leaving the frame, with gaps", 400000, 1,
         [](int, int j, std::mt19937& rng) {
             return j % 50000 < 5 ? -999 : std::sin(j * 2e-5) * 5 + (j % 97) * 0.02 + 0.1 * Noise(rng);
         },
         -4, 4},
        // Every third block of 1024 points (as a drawing maps them) lies
        // above the frame, and every one of them ends in a gap.
        {"a noisy line zoomed in across, whole blocks beyond the edges", 36000, 1,
         [](int, int j, std::mt19937& rng) {
             if (j % 7000 < 3 || j % 3072 == 2048) return -999.0;
             return ((j - 1) / 1024) % 3 == 1 ? 50 + Noise(rng) : std::sin(j * 1e-3) + Noise(rng);
         },
         -4, 4, 0, 1, Line, 0, 15000.5f, 29000.25f},
        {"the same with markers, some blocks beyond the edges with them", 36000, 1,
         [](int, int j, std::mt19937& rng) {
             return ((j - 1) / 1024) % 3 == 1 ? 50 + Noise(rng) : std::sin(j * 1e-3) + Noise(rng);
         },
         -4, 4, 1500, 1, Line, 0, 15000.5f, 29000.25f},
        {"long squares mapped ahead, some blocks with other markers, leaving the frame", 300000, 1,
         [](int, int j, std::mt19937& rng) { return j % 40000 < 9 ? -999 : std::sin(j * 2e-5) * 5 + Noise(rng); },
         -4, 4, 4999, 1, Point, 1},
    };
}

VariantArray DataOf(const Shape& shape) {
    std::mt19937 rng(11);
    std::vector<std::vector<double>> rows(1 + shape.series, std::vector<double>(shape.points + 1));
    rows[0][0] = 1;
    for (int j = 1; j <= shape.points; ++j) rows[0][j] = j;
    for (int s = 1; s <= shape.series; ++s) {
        rows[s][0] = 0;
        for (int j = 1; j <= shape.points; ++j) rows[s][j] = shape.y(s, j, rng);
    }
    return testdata::Table(rows);
}

// The chart of a shape: its data, its series' colours and line weight, the
// markers on its points and the view.
void SetUpChart(ControlCore& c, const Shape& shape) {
    c.RegisterData(DataOf(shape));
    c.ChartType(shape.chartType);
    c.MarkerSize(shape.chartType == Point ? 8 + shape.points % 50 : 35);
    for (int s = 1; s <= shape.series; ++s)
        c.SetSeriesOptions(1, s, s == 1 ? 0 : (s * 0x3B5D1F) & 0xFFFFFF, "", shape.seriesMarker, -1, shape.lineWeight);
    if (shape.markerEvery > 0)
        for (int j = 1; j <= shape.points; j += shape.markerEvery) {
            // Runs of one marker and colour, broken by others.
            c.store.PointMarkers.at(1, j) = j % 5 == 0 ? 1 + j % 7 : (j / 40) % 2 == 0 ? 1 : 6;
            c.store.PointMarkerColours.at(1, j) = j % 11 == 0 ? 0x00C000 : -1;
            if (shape.series > 1) {
                c.store.PointMarkerColours.at(2, j) = 0x00C000 + j % 3;
                c.store.PointMarkers.at(2, j) = j % 3 == 0 ? 7 : 6;
            }
        }
    if (shape.yMax > shape.yMin) {
        c.YAxisMin(shape.yMin);
        c.YAxisMax(shape.yMax);
    }
    if (shape.xMax > shape.xMin) {
        c.XAxisMin(shape.xMin);
        c.XAxisMax(shape.xMax);
    }
}

using ExactDecimation = ControlFixture;

// The series of the chart the control last drew, drawn again onto a fresh
// image through `dc`, with the mapping and clip of a drawing on the surface,
// or turned a quarter as a landscape page is (the image is square for it).
QImage SeriesOn(ControlCore& c, const std::function<platform::DeviceContext&(qt::QtPainterDeviceContext&)>& via,
                bool landscape = false) {
    QImage image(kWidth, kWidth, QImage::Format_RGB32);
    image.fill(Qt::white);
    qt::QtPainterDeviceContext raster(&image);
    platform::DeviceContext& dc = via(raster);
    const platform::DcHandle handle = platform::DeviceContextRegistry::RegisterHost(&dc);
    c.SetDrawDC(handle);
    c.dev.DeviceScale = 1 / kTwips;
    c.dev.DeviceXOffset = c.dev.DeviceYOffset = 0;
    c.dev.DeviceLandscape = landscape;
    c.dev.LandscapeSpan = kHeight * kTwips;
    c.dev.ClipRect = c.geo.PlotRect;
    c.dev.PenSpec = platform::LogPen{0, c.dev.DefaultPenWidth, 0, 0};
    c.DrawSeries();
    c.dev.DeviceLandscape = false;
    platform::DeviceContextRegistry::Unregister(handle);
    raster.Finish();
    return image;
}

TEST_F(ExactDecimation, BatchedSeriesGiveThePixelsOfTheirSegmentsOneByOne) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.what);
        Recreate(kWidth * kTwips, kHeight * kTwips);
        ControlCore& c = *control;
        SetUpChart(c, shape);
        c.Refresh();

        for (bool landscape : {false, true}) {
            SCOPED_TRACE(landscape ? "landscape" : "upright");
            const QImage batched = SeriesOn(
                c, [](qt::QtPainterDeviceContext& raster) -> platform::DeviceContext& { return raster; }, landscape);
            std::unique_ptr<testing::OneCallEachDevice> each;
            const QImage oneByOne = SeriesOn(
                c,
                [&](qt::QtPainterDeviceContext& raster) -> platform::DeviceContext& {
                    each = std::make_unique<testing::OneCallEachDevice>(raster);
                    return *each;
                },
                landscape);

            int different = 0, drawn = 0;
            for (int y = 0; y < batched.height(); ++y)
                for (int x = 0; x < batched.width(); ++x) {
                    different += batched.pixel(x, y) != oneByOne.pixel(x, y);
                    drawn += oneByOne.pixel(x, y) != qRgb(255, 255, 255);
                }
            EXPECT_EQ(different, 0);
            EXPECT_GT(drawn, 300) << "the series drew next to nothing";
        }
    }
}

// The control's own batches against its procedures one call each: the
// chart a Refresh draws must be the one its graphics stream gives when
// replayed record by record (each line through DeviceLine, each marker
// through PlotMarker) onto a device that takes every operation singly.
TEST_F(ExactDecimation, TheChartIsItsStreamReplayedRecordByRecord) {
    for (const Shape& shape : Shapes()) {
        if (shape.points > 40000) continue;  // a stream of Variants per segment: kept small
        SCOPED_TRACE(shape.what);
        Recreate(kWidth * kTwips, kHeight * kTwips);
        ControlCore& c = *control;
        SetUpChart(c, shape);
        c.Refresh();
        const QImage chart = site.pictureBox(platform::PictureId::Picture_graph).image().copy();

        int32_t n = 0;
        const Variant stream = c.GraphicsStream(n);
        QImage replay(chart.size(), QImage::Format_RGB32);
        replay.fill(chart.pixel(0, 0));
        {
            qt::QtPainterDeviceContext raster(&replay);
            // Texts on a transparent background, as on the control's own surface.
            raster.SetBkMode(1);
            testing::OneCallEachDevice each(raster);
            const platform::DcHandle h = platform::DeviceContextRegistry::RegisterHost(&each);
            c.DrawGraphicsStream(h, n, stream, false, kWidth * kTwips, kHeight * kTwips, 1, 0, 0);
            platform::DeviceContextRegistry::Unregister(h);
        }
        int different = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x) different += chart.pixel(x, y) != replay.pixel(x, y);
        EXPECT_EQ(different, 0);
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
