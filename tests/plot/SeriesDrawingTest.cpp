// The data series as a chart shows them: style by chart type and row tag,
// gaps at missing values, bars from the mean of two points, markers only
// inside the frame.
#include <gmock/gmock.h>

#include <QImage>

#include "ChartFixture.h"
#include "QtPictureBox.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

constexpr double kNull = -999;  // the default DataNull

class SeriesDrawing : public ChartFixture {
protected:
    // Drawing position of a data point with the geometry of the last drawing.
    double X(double v) const {
        return (v - control->geo.TransformedView[1]) * control->geo.XAxisScale + control->geo.PlotRect[1];
    }
    double Y(double v) const {
        return control->geo.PlotRect[4] - (v - control->geo.TransformedView[3]) * control->geo.YAxisScale;
    }
};

TEST_F(SeriesDrawing, StyleFollowsChartTypeAndRowTag) {
    struct Case {
        int32_t chartType;
        double tag;
        size_t lines, bars;
    } cases[] = {
        {Point, 0, 0, 0}, {Point, -2, 3, 0}, {Point, -3, 3, 0}, {Point, -4, 0, 3}, {Line, 0, 3, 0},
        {Line, -1, 3, 0}, {Line, -4, 0, 3},  {Bar, 0, 0, 3},    {Bar, -2, 0, 3},
    };
    for (const Case& c : cases) {
        Recreate();
        control->ChartType(c.chartType);
        Register({{1, 0, 1, 2, 3}, {c.tag, 1, 3, 2, 4}});
        auto series = Chart().series;
        EXPECT_EQ(OfKind(series, 10).size(), c.lines) << "type " << c.chartType << " tag " << c.tag;
        EXPECT_EQ(OfKind(series, 12).size(), c.bars) << "type " << c.chartType << " tag " << c.tag;
    }
}

// A missing value breaks the line: (0,1) (1,-) (2,3) (3,2) gives one segment,
// from the third point (rounded) to the fourth.
TEST_F(SeriesDrawing, MissingValueBreaksTheLine) {
    control->ChartType(Line);
    Register({{1, 0, 1, 2, 3}, {0, 1, kNull, 3, 2}});
    auto lines = OfKind(Chart().series, 10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].F(0), static_cast<float>(std::nearbyint(X(2))));
    EXPECT_FLOAT_EQ(lines[0].F(1), static_cast<float>(std::nearbyint(Y(3))));
    EXPECT_FLOAT_EQ(lines[0].F(2), static_cast<float>(X(3)));
    EXPECT_FLOAT_EQ(lines[0].F(3), static_cast<float>(Y(2)));
}

// A bar spans from the previous point's x to this point's x, from the mean of
// the two heights down to the bottom of the plot, filled and outlined in the
// series colour.
TEST_F(SeriesDrawing, BarsRiseToTheMeanOfNeighbouringPoints) {
    control->ChartType(Bar);
    control->YAxisMin(0);
    control->YAxisMax(8);
    Register({{1, 1, 2, 3}, {0, 2, 6, 4}});
    control->SetSeriesOptions(1, 1, 255);
    auto bars = OfKind(Chart().series, 12);
    ASSERT_EQ(bars.size(), 2u);
    const double bottom = control->geo.PlotRect[4];
    const double mean = (Y(6) + std::nearbyint(Y(2))) / 2;
    EXPECT_EQ(bars[0].L(0), 4);
    EXPECT_FLOAT_EQ(bars[0].VX(1), static_cast<float>(std::nearbyint(X(1))));
    EXPECT_FLOAT_EQ(bars[0].VY(1), static_cast<float>(mean));
    EXPECT_FLOAT_EQ(bars[0].VX(3), static_cast<float>(X(2)));
    EXPECT_FLOAT_EQ(bars[0].VY(3), static_cast<float>(bottom));
    EXPECT_EQ(bars[0].L(3), 255);
    EXPECT_EQ(bars[0].L(4), 255);

    // On the surface the first bar is solid red in its middle.
    control->Refresh();
    const QImage& image = site.pictureBox(platform::PictureId::Picture_graph).image();
    const int px = static_cast<int>((X(1) + X(2)) / 2 / 15), py = static_cast<int>((mean + bottom) / 2 / 15);
    EXPECT_EQ(image.pixel(px, py) & 0xFFFFFF, 0xFF0000u);
}

// Markers are drawn for points inside the frame, edges included; the line to
// a point outside still runs up to the frame.
TEST_F(SeriesDrawing, MarkersOnlyInsideTheFrame) {
    control->ChartType(Line);
    control->XAxisMin(0);
    control->XAxisMax(2);
    Register({{1, 0, 1, 2, 3}, {0, 1, 2, 3, 4}});
    control->SetSeriesOptions(1, 1, -1, "", 4);
    auto series = Chart().series;
    auto markers = OfKind(series, 11);
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_FLOAT_EQ(markers[2].F(0), control->geo.PlotRect[2]);  // the point on the right edge
    auto lines = OfKind(series, 10);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[2].F(2), control->geo.PlotRect[2]);
}

// The group registered last is drawn first; a shorter group draws only its
// own points, not the entries beyond them that a longer group made room for.
TEST_F(SeriesDrawing, GroupsDrawLastFirstAndOnlyTheirOwnPoints) {
    control->ChartType(Line);
    Register({{1, 10, 11, 12}, {0, 20, 21, 22}, {1, 10, 11, 12, 13, 14}, {0, 30, 31, 32, 33, 34}});
    control->SetSeriesOptions(1, 1, 255);
    control->SetSeriesOptions(2, 1, 65280);
    auto lines = OfKind(Chart().series, 10);
    ASSERT_EQ(lines.size(), 6u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i].L(4), 65280) << i;
    for (size_t i = 4; i < 6; ++i) EXPECT_EQ(lines[i].L(4), 255) << i;
    EXPECT_EQ(control->YAxisMin(), 20);  // no zero from the short group's unused entries
    EXPECT_EQ(control->XAxisMin(), 10);
}

// A series ends at its first X value below -1e30.
TEST_F(SeriesDrawing, SeriesEndsAtMissingX) {
    control->ChartType(Line);
    Register({{1, 0, 1, -2e30, 3}, {0, 1, 2, 3, 4}});
    EXPECT_EQ(OfKind(Chart().series, 10).size(), 1u);
}

// The selected point gets the highlight square, centred on its rounded position.
TEST_F(SeriesDrawing, SelectedPointIsHighlighted) {
    Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
    control->sel.PointIsSelected = true;
    control->sel.SelectedPoint = {1, 1, 2};
    auto polygons = OfKind(Chart().series, 12);
    ASSERT_EQ(polygons.size(), 1u);
    const float cx = static_cast<float>(std::nearbyint(X(1))), cy = static_cast<float>(std::nearbyint(Y(3)));
    EXPECT_FLOAT_EQ(polygons[0].VX(1), cx - 56);
    EXPECT_FLOAT_EQ(polygons[0].VY(1), cy - 56);
    EXPECT_FLOAT_EQ(polygons[0].VX(3), cx + 57);
    EXPECT_FLOAT_EQ(polygons[0].VY(3), cy + 57);
    EXPECT_EQ(polygons[0].L(4), -1);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

class IndexErrors : public ChartFixture {};

// An index beyond an array's bounds skips only what needs that element: a
// marker table shorter than the data loses the markers it lacks, a selected
// point that no longer exists loses its highlight; the rest is drawn.
TEST_F(IndexErrors, SkipOnlyWhatTheyConcern) {
    control->ChartType(Line);
    Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
    control->SetSeriesOptions(1, 1, -1, "", 1);
    control->store.PointMarkers = Array<int32_t>::Dim2(1, 1, 1, 1);
    control->store.PointMarkers.at(1, 1) = 1;
    control->sel.PointIsSelected = true;
    control->sel.SelectedPoint = {3, 1, 9};
    ChartParts chart = Chart();
    EXPECT_TRUE(control->ovl.ChartDrawn);
    EXPECT_EQ(OfKind(chart.series, 11).size(), 1u);
    EXPECT_EQ(OfKind(chart.series, 10).size(), 2u);
    EXPECT_EQ(OfKind(chart.series, 12).size(), 0u);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
