// What a drawing does with bad settings and awkward data: the errors it
// reports (and that Refresh keeps from the host), and the data that must
// still give a chart.
#include <gmock/gmock.h>

#include <QImage>

#include "ChartFixture.h"
#include "QtPictureBox.h"
#include "plot/TickSequence.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

class DrawingFailures : public ChartFixture {
protected:
    // The error a drawing raises, or nullopt when it completes.
    std::optional<RuntimeError> DrawError() {
        try {
            control->DrawGraph(0);
        } catch (const RuntimeError& e) {
            return e;
        }
        return std::nullopt;
    }
};

TEST_F(DrawingFailures, ErrorsEndTheDrawingAs32007) {
    struct Case {
        const char* name;
        float yMin;
        float yTick;
        int32_t markerSize;
        const char* description;
    } cases[] = {
        {"zero tick step", 1, 0, 35, "Error 11 plotting graph: Division by zero Division by zero"},
        {"zero tick step from zero", 0, 0, 35, "Error 6 plotting graph: Overflow Overflow"},
        {"legend failure wrapped again", 0, 1, 2000000000,
         "Error 32007 plotting graph: Application-defined or object-defined error "
         "Error 6 plotting legend: Overflow"},
    };
    for (const Case& c : cases) {
        Recreate();
        Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
        control->SetSeriesOptions(1, 1, -1, "Alpha");
        control->DisplayLegend(true);
        control->YAxisMin(c.yMin);
        control->YAxisMax(10);
        control->YTickInterval(c.yTick);
        control->MarkerSize(c.markerSize);
        auto error = DrawError();
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->Number(), 32007) << c.name;
        EXPECT_EQ(error->Source(), "orGraph") << c.name;
        EXPECT_EQ(error->Description(), c.description) << c.name;
        EXPECT_FALSE(control->ovl.ChartDrawn) << c.name;

        // Refresh keeps the error from the host and is ready for the next one.
        EXPECT_NO_THROW(control->Refresh()) << c.name;
        EXPECT_FALSE(control->RefreshBusy) << c.name;
        EXPECT_FALSE(control->ovl.ChartDrawn) << c.name;
    }
}

// What was drawn before the error stays on the surface: the legend.
TEST_F(DrawingFailures, PictureKeepsWhatWasDrawnBeforeTheError) {
    Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
    control->ChartType(Line);
    control->SetSeriesOptions(1, 1, 255, "Alpha");
    control->DisplayLegend(true);
    control->YTickInterval(0);
    control->Refresh();
    const QImage& image = site.pictureBox(platform::PictureId::Picture_graph).image();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000u) ++red;
    EXPECT_GT(red, 5);  // the legend's sample line
}

// Data that the chart must still show: each case completes, the view range is
// finite with the values inside it, and the point is drawn.
TEST_F(DrawingFailures, AwkwardDataStillGiveAChart) {
    struct Case {
        const char* name;
        int32_t yType;
        std::vector<Row> rows;
        float yInside;  // a value the Y range must contain
    } cases[] = {
        {"one point", linear, {{1, 5}, {0, 7}}, 7},
        {"all values equal", linear, {{1, 1, 2, 3}, {0, 2, 2, 2}}, 2},
        {"all values zero", linear, {{1, 1, 2, 3}, {0, 0, 0, 0}}, 0},
        {"all values missing", linear, {{1, 1, 2, 3}, {0, -999, -999, -999}}, 0},
        {"one point on a LogLinear axis", LogLinear, {{1, 5}, {0, 100}}, 100},
        {"a huge value alone", linear, {{1, 5}, {0, 3e38}}, 3e38f},
    };
    for (const Case& c : cases) {
        Recreate();
        control->YAxisType(c.yType);
        Register(c.rows);
        control->SetSeriesOptions(1, 1, -1, "", 1);
        auto error = DrawError();
        EXPECT_FALSE(error.has_value()) << c.name << ": " << (error ? error->Description() : "");
        EXPECT_TRUE(control->ovl.ChartDrawn) << c.name;
        EXPECT_TRUE(std::isfinite(control->YAxisMin()) && std::isfinite(control->YAxisMax())) << c.name;
        EXPECT_LT(control->YAxisMin(), control->YAxisMax()) << c.name;
        EXPECT_LE(control->YAxisMin(), c.yInside) << c.name;
        EXPECT_GE(control->YAxisMax(), c.yInside) << c.name;
        EXPECT_LT(control->XAxisMin(), control->XAxisMax()) << c.name;
    }
}

// One point of value 5 with tick step 1 shows the range 4 to 6, the point in
// its middle.
TEST_F(DrawingFailures, SinglePointSitsInTheMiddle) {
    Register({{1, 5}, {0, 5}});
    control->SetSeriesOptions(1, 1, -1, "", 1);
    auto markers = OfKind(Chart().series, 11);
    EXPECT_EQ(control->YAxisMin(), 4);
    EXPECT_EQ(control->YAxisMax(), 6);
    ASSERT_EQ(markers.size(), 1u);
    const auto& r = control->geo.PlotRect;
    EXPECT_FLOAT_EQ(markers[0].F(0), (r[1] + r[2]) / 2);
    EXPECT_FLOAT_EQ(markers[0].F(1), (r[3] + r[4]) / 2);
}

// Tick steps that the Single counter cannot add, and steps that would give
// billions of ticks, still end the drawing.
TEST_F(DrawingFailures, TickLoopsAlwaysEnd) {
    struct Case {
        const char* name;
        float min, max, step;
    } cases[] = {
        {"step below the Single resolution", 1e8f, 1.00001e8f, 1},
        {"a billion ticks", 0, 1e9f, 1},
        {"step lost entirely", 1e30f, 1.0001e30f, 1},
    };
    for (const Case& c : cases) {
        Recreate();
        Register({{1, 0, 1}, {0, 1, 2}});
        control->YAxisMin(c.min);
        control->YAxisMax(c.max);
        control->YTickInterval(c.step);
        ChartParts chart = Chart();
        EXPECT_TRUE(control->ovl.ChartDrawn) << c.name;
        auto marks = OfKind(chart.beforeFrame, 10);
        EXPECT_GT(marks.size(), 0u) << c.name;
        EXPECT_LE(marks.size(), static_cast<size_t>(kMaxTicksPerAxis)) << c.name;
        for (size_t i = 1; i < marks.size(); ++i) ASSERT_LE(marks[i].F(1), marks[i - 1].F(1)) << c.name;
    }
}

// A point far outside a narrow view does not end the drawing: the line
// towards it runs to the frame and the rest of the chart is drawn.
TEST_F(DrawingFailures, FarPointIsClippedNotFatal) {
    control->ChartType(Line);
    control->XAxisMin(0);
    control->XAxisMax(1);
    control->YAxisMin(0);
    control->YAxisMax(10);
    Register({{1, 0, 0.5, 1e9, 2e9}, {0, 2, 4, 6, 1e12}});
    auto error = DrawError();
    EXPECT_FALSE(error.has_value()) << (error ? error->Description() : "");
    EXPECT_TRUE(control->ovl.ChartDrawn);
    auto lines = OfKind(Chart().series, 10);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].F(2), control->geo.PlotRect[2]);
    EXPECT_NEAR(lines[1].F(3), lines[1].F(1), 1.0);  // nearly level: 4 to 6 over a billion
}

// Bars reaching far outside are drawn up to a bound, so no device coordinate
// overflows; the visible part is unchanged.
TEST_F(DrawingFailures, FarBarsStayDrawable) {
    control->ChartType(Bar);
    control->YAxisMin(0);
    control->YAxisMax(10);
    Register({{1, 0, 1, 2}, {0, 5, 1e15, 5}});
    EXPECT_FALSE(DrawError().has_value());
    control->Refresh();
    EXPECT_TRUE(control->ovl.ChartDrawn);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

class PlotRectangle : public ChartFixture {};

// Where the plot lies: inside the axes' room, at the host's margins, or the
// whole surface less a pixel without axes.
TEST_F(PlotRectangle, AxesMarginsAndBareCharts) {
    struct Case {
        const char* name;
        bool axes, margins;
        std::string title;
    } cases[] = {
        {"axes", true, false, ""}, {"axes and title", true, false, "T"}, {"margins", true, true, ""},
        {"margins ignored without axes", false, true, ""},
    };
    for (const Case& c : cases) {
        Recreate();
        Register({{1, 0, 1, 2}, {0, 1, 3, 2}});
        control->DisplayAxes(c.axes);
        control->Title(c.title);
        control->SetMargins(c.margins);
        control->XAxisLeftMargin(1000);
        control->YAxisBottomMargin(500);
        control->YAxisTopMargin(800);
        Stream();
        const float W = site.Picture(platform::PictureId::Picture_graph).Width();
        const float H = site.Picture(platform::PictureId::Picture_graph).Height();
        const auto& r = control->geo.PlotRect;
        if (!c.axes) {
            EXPECT_EQ(r[1], 15) << c.name;
            EXPECT_EQ(r[2], W - 15 - 15) << c.name;
            EXPECT_EQ(r[3], 15) << c.name;
            EXPECT_EQ(r[4], H - 15) << c.name;
        } else if (c.margins) {
            EXPECT_EQ(r[1], 1000) << c.name;
            EXPECT_EQ(r[2], W - 15 - 360) << c.name;
            EXPECT_EQ(r[3], 500) << c.name;
            EXPECT_EQ(r[4], H - 800) << c.name;
        } else {
            EXPECT_EQ(r[2], W - 15 - 360) << c.name;
            EXPECT_EQ(r[3], c.title.empty() ? 120 : 320) << c.name;
            EXPECT_FLOAT_EQ(r[4], H - 15 - 1.5f * site.TextHeight("X")) << c.name;
        }
        EXPECT_FLOAT_EQ(control->geo.YAxisScale, (r[4] - r[3]) / 2.0f) << c.name;  // Y from 1 to 3
        EXPECT_FLOAT_EQ(control->geo.XAxisScale, (r[2] - r[1]) / 2.0f) << c.name;  // X from 0 to 2
        EXPECT_EQ(control->geo.PickToleranceX, 100) << c.name;
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
