// The legend column: where it stands, what samples each entry shows, and the
// room it takes from the plot.
#include <gmock/gmock.h>

#include "ChartFixture.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

using ::testing::ElementsAre;

class Legend : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        Register({{1, 0, 1, 2}, {0, 1, 3, 2}, {-2, 2, 1, 3}});
        control->DisplayLegend(true);
    }
    float W0() { return site.pictureBox(platform::PictureId::Picture_graph).Width() - site.TwipsPerPixelX(); }
};

TEST_F(Legend, StandsAtTheRightAndNarrowsThePlot) {
    control->ChartType(Line);
    control->SetSeriesOptions(1, 1, 255, "Alpha");
    control->SetSeriesOptions(1, 2, 65280, "A much longer legend");
    ChartParts chart = Chart();
    const float h = site.TextHeight("X");
    const float lx = W0() - (1.2f * site.TextWidth("A much longer legend") + 180);
    auto texts = OfKind(chart.beforeFrame, 14);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text(), "Alpha");
    EXPECT_NEAR(texts[0].F(1), lx + 120, 0.01);
    EXPECT_NEAR(texts[0].F(2), 2 * (h + 120) - 30, 0.01);
    EXPECT_EQ(texts[1].Text(), "A much longer legend");
    EXPECT_NEAR(texts[1].F(2), 3 * (h + 120) - 30, 0.01);
    EXPECT_EQ(control->geo.PlotRightLimit, static_cast<int32_t>(std::nearbyint(lx - 180)));
    EXPECT_EQ(control->geo.PlotRect[2], control->geo.PlotRightLimit);

    // Line samples 3 x MarkerSize either side of the column, in the series colours.
    auto samples = OfKind(chart.beforeFrame, 10);
    ASSERT_GE(samples.size(), 2u);
    EXPECT_NEAR(samples[0].F(0), lx - 105, 0.01);
    EXPECT_NEAR(samples[0].F(2), lx + 105, 0.01);
    EXPECT_EQ(samples[0].L(4), 255);
    EXPECT_EQ(samples[1].L(4), 65280);
}

TEST_F(Legend, SamplesByChartTypeAndRowTag) {
    struct Case {
        int32_t chartType;
        bool plotPoints;
        std::vector<std::string> samples;  // per entry: "line", "marker", both or none
    } cases[] = {
        {Point, false, {"marker", "line"}},        // tag 0 follows the type; tag -2 is a line only
        {Line, false, {"line", "line"}},
        {Line, true, {"line+marker", "line"}},
        {Bar, false, {"", "line"}},
    };
    for (const Case& c : cases) {
        Recreate();
        Register({{1, 0, 1, 2}, {0, 1, 3, 2}, {-2, 2, 1, 3}});
        control->DisplayLegend(true);
        control->ChartType(c.chartType);
        control->PlotPoints(c.plotPoints);
        control->SetSeriesOptions(1, 1, -1, "first", 1);
        control->SetSeriesOptions(1, 2, -1, "second", 1);
        std::vector<std::string> seen;
        std::string entry;
        for (const Record& r : Chart().beforeFrame) {
            if (r.kind == 10) entry += entry.empty() ? "line" : "+line";
            if (r.kind == 11) entry += entry.empty() ? "marker" : "+marker";
            if (r.kind == 14 && (r.Text() == "first" || r.Text() == "second")) {
                seen.push_back(entry);
                entry.clear();
            }
            if (r.kind == 14 && r.Text() == "second") break;
        }
        EXPECT_EQ(seen, c.samples) << "chart type " << c.chartType << " points " << c.plotPoints;
    }
}

TEST_F(Legend, BlankTextsMakeNoLegend) {
    control->SetSeriesOptions(1, 1, -1, "   ");
    Stream();
    const int32_t right = static_cast<int32_t>(std::nearbyint(W0())) - 360;
    EXPECT_EQ(control->geo.PlotRightLimit, right);
}

// The legend alone, as the stream of a negative count gives it: the column at
// x = 240 and nothing of the chart.
TEST_F(Legend, LegendOnlyStream) {
    control->ChartType(Line);
    control->SetSeriesOptions(1, 1, 255, "Alpha");
    int32_t n = -1;
    Variant s = control->GraphicsStream(n);
    auto records = ParseStream(s, n);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, 1);
    EXPECT_EQ(records[1].kind, 10);
    EXPECT_FLOAT_EQ(records[1].F(0), 240 - 105);
    EXPECT_FLOAT_EQ(records[1].F(2), 240 + 105);
    EXPECT_EQ(records[2].kind, 14);
    EXPECT_FLOAT_EQ(records[2].F(1), 360);
    // The legend leaves the plot's right limit as the driver set it.
    EXPECT_EQ(control->geo.PlotRightLimit, static_cast<int32_t>(std::nearbyint(W0())) - 360);
    EXPECT_TRUE(control->ovl.ChartDrawn);
}

TEST_F(Legend, TitleIsCentredOverThePlot) {
    control->Title("Results");
    ChartParts chart = Chart();
    auto texts = Texts(chart.axesAfterFrame);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "Results");
    const Record title = OfKind(chart.axesAfterFrame, 14)[0];
    const auto& r = control->geo.PlotRect;
    EXPECT_NEAR(title.F(1), (r[1] + r[2]) / 2 - 1.15 * site.TextWidth("Results") / 2, 0.01);
    EXPECT_FLOAT_EQ(title.F(2), site.TextHeight("Results"));
    EXPECT_EQ(r[3], 320);  // a title moves the plot down
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
