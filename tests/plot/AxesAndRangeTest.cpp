// Where the axes put their marks and texts, and the range a chart takes from
// its data when the host has left it open.
#include <gmock/gmock.h>

#include "ChartFixture.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

class Axes : public ChartFixture {};

// Tick marks lie inside the frame, 60 long from its left and bottom edges;
// Y labels end 60 left of the frame with their baseline a quarter text height
// below the tick; X labels are centred under their ticks, one text height
// below the bottom edge. The frame is drawn between the Y and the X ticks.
TEST_F(Axes, TicksInsideTheFrameLabelsBesideAndUnderThem) {
    control->YAxisMin(0);
    control->YAxisMax(10);
    control->YTickInterval(5);
    control->XAxisMin(0);
    control->XAxisMax(20);
    control->XTickInterval(10);
    Register({{1, 0, 20}, {0, 1, 9}});
    ChartParts chart = Chart();
    const auto& r = control->geo.PlotRect;
    const float L = r[1], R = r[2], T = r[3], B = r[4];
    const float h = site.TextHeight("X");

    struct Tick {
        bool yAxis;
        float at;  // position along the axis, drawing units
        const char* label;
    } ticks[] = {
        {true, B, "0"}, {true, (T + B) / 2, "5"}, {true, T, "10"},
        {false, L, "0"}, {false, (L + R) / 2, "10"}, {false, R, "20"},
    };
    auto yMarks = OfKind(chart.beforeFrame, 10), yLabels = OfKind(chart.beforeFrame, 14);
    auto xMarks = OfKind(chart.axesAfterFrame, 10), xLabels = OfKind(chart.axesAfterFrame, 14);
    ASSERT_EQ(yMarks.size(), 3u);
    ASSERT_EQ(yLabels.size(), 3u);
    ASSERT_EQ(xMarks.size(), 3u);
    ASSERT_EQ(xLabels.size(), 3u);
    for (size_t i = 0; i < 6; ++i) {
        const Tick& t = ticks[i];
        const size_t k = i % 3;
        const Record& mark = t.yAxis ? yMarks[k] : xMarks[k];
        const Record& label = t.yAxis ? yLabels[k] : xLabels[k];
        const float w = site.TextWidth(t.label);
        EXPECT_EQ(label.Text(), t.label);
        EXPECT_EQ(mark.L(4), 0) << t.label << ": black";
        EXPECT_EQ(mark.L(5), 1) << t.label << ": one device unit wide";
        if (t.yAxis) {
            EXPECT_FLOAT_EQ(mark.F(0), L) << t.label;
            EXPECT_FLOAT_EQ(mark.F(2), L + 60) << t.label;
            EXPECT_NEAR(mark.F(1), t.at, 0.01) << t.label;
            EXPECT_NEAR(label.F(1), L - (w + 60), 0.01) << t.label;
            EXPECT_NEAR(label.F(2), t.at + 0.25f * h, 0.01) << t.label;
        } else {
            EXPECT_FLOAT_EQ(mark.F(1), B) << t.label;
            EXPECT_FLOAT_EQ(mark.F(3), B - 60) << t.label;
            EXPECT_NEAR(mark.F(0), t.at, 0.01) << t.label;
            EXPECT_NEAR(label.F(1), t.at - w / 2, 0.01) << t.label;
            EXPECT_NEAR(label.F(2), B + h, 0.01) << t.label;
        }
    }

    // The frame: a black outline without fill around the plot rectangle.
    const Record* frame = nullptr;
    for (const Record& rec : chart.all)
        if (rec.kind == 12) {
            frame = &rec;
            break;
        }
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->L(0), 4);
    EXPECT_EQ(frame->L(3), 0);
    EXPECT_EQ(frame->L(4), -1);
    std::vector<std::pair<float, float>> corners;
    for (int32_t v = 1; v <= 4; ++v) corners.emplace_back(frame->VX(v), frame->VY(v));
    EXPECT_THAT(corners, ::testing::UnorderedElementsAre(std::pair{L, T}, std::pair{R, T}, std::pair{R, B},
                                                         std::pair{L, B}));
}

class AutomaticRange : public ChartFixture {};

// A range left open (-99999, or a minimum not below the maximum) is taken
// from the data and kept as view and full range; a range the host set stays.
TEST_F(AutomaticRange, TakenFromTheDataAndKept) {
    struct Case {
        const char* name;
        int32_t yType;
        float yMin, yMax;  // what the host set
        std::vector<double> values;
        float expectMin, expectMax;
        float transformedMin, transformedMax;
    } cases[] = {
        {"open", linear, -99999, -99999, {2, 5, 3}, 2, 5, 2, 5},
        {"only the minimum open", linear, -99999, 4, {2, 5, 3}, 2, 5, 2, 5},
        {"empty range", linear, 10, 10, {2, 5, 3}, 2, 5, 2, 5},
        {"reversed range", linear, 6, 1, {2, 5, 3}, 2, 5, 2, 5},
        {"set by the host", linear, 0, 8, {2, 5, 3}, 0, 8, 0, 8},
        {"LogLinear in data units", LogLinear, -99999, -99999, {1, 1000, 10}, 1, 1000, 1, 4},
    };
    for (const Case& c : cases) {
        Recreate();
        control->YAxisType(c.yType);
        control->YAxisCutoff(1);
        control->YAxisMin(c.yMin);
        control->YAxisMax(c.yMax);
        const float fullMin = control->axes.YFullMin, fullMax = control->axes.YFullMax;
        Register({{1, 1, 2, 3}, {0, c.values[0], c.values[1], c.values[2]}});
        Stream();
        EXPECT_TRUE(control->ovl.ChartDrawn) << c.name;
        EXPECT_NEAR(control->YAxisMin(), c.expectMin, 1e-3 * std::fabs(c.expectMin)) << c.name;
        EXPECT_NEAR(control->YAxisMax(), c.expectMax, 1e-3 * std::fabs(c.expectMax)) << c.name;
        EXPECT_NEAR(control->geo.TransformedView[3], c.transformedMin, 1e-4) << c.name;
        EXPECT_NEAR(control->geo.TransformedView[4], c.transformedMax, 1e-4) << c.name;
        const bool computed = c.expectMin != c.yMin || c.expectMax != c.yMax;
        EXPECT_EQ(control->axes.YFullMin, computed ? control->YAxisMin() : fullMin) << c.name;
        EXPECT_EQ(control->axes.YFullMax, computed ? control->YAxisMax() : fullMax) << c.name;

        // The next drawing keeps the range even when the data change.
        const float keptMin = control->YAxisMin(), keptMax = control->YAxisMax();
        Register({{1, 1, 2, 3}, {0, 100, 200, 300}});
        Stream();
        EXPECT_EQ(control->YAxisMin(), keptMin) << c.name;
        EXPECT_EQ(control->YAxisMax(), keptMax) << c.name;
    }
}

// An X row without series of its own draws nothing, so it leaves the
// automatic X range to the groups that have series.
TEST_F(AutomaticRange, AnXRowWithoutSeriesDoesNotStretchTheXAxis) {
    for (bool emptyFirst : {false, true}) {
        Recreate();
        std::vector<Row> rows = {{1, 1, 2, 3}, {0, 5, 6, 7}};
        const Row lone = {1, 100, 200, 300};
        rows.insert(emptyFirst ? rows.begin() : rows.end(), lone);
        Register(rows);
        Stream();
        EXPECT_EQ(control->XAxisMin(), 1.0f) << emptyFirst;
        EXPECT_EQ(control->XAxisMax(), 3.0f) << emptyFirst;
    }
}

// Every point of a chart whose ranges come from its data gets its marker,
// also the ones that lie on the frame.
TEST_F(AutomaticRange, ExtremePointsKeepTheirMarkers) {
    struct Case {
        const char* name;
        int32_t type;
        float cutoff;
        std::vector<double> xs, ys;
    } cases[] = {
        {"linear", linear, 1, {-3, 0.5, 7}, {0.1, -2, 9.5}},
        {"LogLinear through zero", LogLinear, 1, {-1000, 0.2, 1234.5}, {1, -10, 77777}},
        {"LogLinear with a small cutoff", LogLinear, 0.3f, {0.001, 3.3, 5e6}, {-1e-3, 0.7, 3e4}},
    };
    for (const Case& c : cases) {
        Recreate();
        control->XAxisType(c.type);
        control->YAxisType(c.type);
        control->XAxisCutoff(c.cutoff);
        control->YAxisCutoff(c.cutoff);
        Register({{1, c.xs[0], c.xs[1], c.xs[2]}, {0, c.ys[0], c.ys[1], c.ys[2]}});
        control->SetSeriesOptions(1, 1, 255, "", 1);
        EXPECT_EQ(OfKind(Chart().series, 11).size(), 3u) << c.name;
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
