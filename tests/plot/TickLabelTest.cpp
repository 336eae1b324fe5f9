// The texts beside the ticks: the decimal pattern for a tick step, the label
// of one value on linear and LogLinear axes, and the labels a chart shows.
#include <gmock/gmock.h>

#include "ChartFixture.h"

namespace DuzezEvivaDiroduv::testing_plot {
namespace {

using ::testing::ElementsAreArray;

class TickLabels : public ChartFixture {};

TEST_F(TickLabels, PatternHasTheDecimalsTheStepNeeds) {
    struct Case {
        float interval;
        const char* pattern;
    } cases[] = {{1, "0"},         {1000, "0"},        {2, "0"},          {0.5f, "0.0"},
                 {2.5f, "0.0"},    {0.2f, "0.0"},      {-0.2f, "0.0"},    {0.25f, "0.00"},
                 {0.05f, "0.00"},  {0.125f, "0.000"},  {0.001f, "0.000"}, {1.0f / 3, "0.0000"},
                 {0.0005f, "0"},   {0.00001f, "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(control->DecimalFormat(c.interval), c.pattern) << "interval " << c.interval;
}

TEST_F(TickLabels, LabelOfOneValue) {
    struct Case {
        float value;
        int32_t type;
        float cutoff;
        const char* fmt;
        float base;
        const char* label;
    } cases[] = {
        {2.5f, linear, 1, "0.0", 10, "2.5"},
        {3, linear, 1, "0.00", 10, "3.00"},
        {-0.25f, linear, 1, "0.00", 10, "-0.25"},
        {7, 2, 1, "0", 10, "7"},  // an unknown axis type writes like a linear axis
        {0, LogLinear, 1, "0", 10, "0"},
        {1, LogLinear, 1, "0", 10, "1"},
        {2, LogLinear, 1, "0", 10, "10"},
        {4, LogLinear, 1, "0", 10, "1000"},
        {5, LogLinear, 1, "0", 10, "1x10^4"},
        {-2, LogLinear, 1, "0", 10, "-10"},
        {-5, LogLinear, 1, "0", 10, "-1x10^4"},
        {0, LogLinear, 0.01f, "0", 10, "0.000"},
        {0.5f, LogLinear, 0.01f, "0", 10, "0.005"},
        {1, LogLinear, 0.01f, "0", 10, "0.01"},
        {2, LogLinear, 0.01f, "0", 10, "0.1"},
        {3, LogLinear, 0.01f, "0", 10, "1"},
        {6, LogLinear, 0.01f, "0", 10, "1000"},
        {7, LogLinear, 0.01f, "0", 10, "1x10^4"},
        {-1, LogLinear, 0.01f, "0", 10, "-0.01"},
        {-3, LogLinear, 0.001f, "0", 10, "-0.1"},
        {1, LogLinear, 1e-6f, "0", 10, "1x10^-6"},
        {4, LogLinear, 1, "0", 2, "8"},
        {14, LogLinear, 1, "0", 2, "8192"},
        {15, LogLinear, 1, "0", 2, "1x2^14"},
        {1, LogLinear, 0.25f, "0", 2, "1x2^-2"},
        {2.5f, LogLinear, 1, "0", 10, "50"},  // a fractional tick: its first decimal is the mantissa
        {3, LogLinear, 5, "0", 1, "1"},  // base 1: the cutoff's exponent stays 0, no error
    };
    for (const Case& c : cases)
        EXPECT_EQ(control->FormatTickLabel(c.value, c.type, c.cutoff, c.fmt, c.base), c.label)
            << "value " << c.value << " cutoff " << c.cutoff << " base " << c.base;
}

// The labels a chart shows beside its Y ticks, bottom to top, and under its X ticks.
TEST_F(TickLabels, LabelsOfTypicalRanges) {
    struct Case {
        const char* name;
        bool yAxis;
        int32_t type;
        float min, max, step;
        std::vector<std::string> labels;
    } cases[] = {
        {"Y 0..10 by 2", true, linear, 0, 10, 2, {"0", "2", "4", "6", "8", "10"}},
        {"Y -2.5..2.5 by 1", true, linear, -2.5f, 2.5f, 1, {"-2", "-1", "0", "1", "2"}},
        {"Y 0..1 by 0.25", true, linear, 0, 1, 0.25f, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
        {"Y 0..0.3 by 0.1 reaches its end", true, linear, 0, 0.3f, 0.1f, {"0.0", "0.1", "0.2", "0.3"}},
        {"Y LogLinear 1..1000", true, LogLinear, 1, 1000, 1, {"1", "10", "100", "1000"}},
        {"Y LogLinear over 25 units steps by 3", true, LogLinear, -1, 2e23f, 1,
         {"0", "100", "1x10^5", "1x10^8", "1x10^11", "1x10^14", "1x10^17", "1x10^20", "1x10^23"}},
        {"X 0.5..3.7 by 1", false, linear, 0.5f, 3.7f, 1, {"1", "2", "3"}},
        {"X LogLinear 0.01..100", false, LogLinear, 0.01f, 100, 1, {"0.01", "0.1", "1", "10", "100"}},
    };
    for (const Case& c : cases) {
        Recreate();
        if (c.yAxis) {
            control->YAxisType(c.type);
            control->YAxisMin(c.min);
            control->YAxisMax(c.max);
            control->YTickInterval(c.step);
        } else {
            control->XAxisType(c.type);
            if (c.type == LogLinear) control->XAxisCutoff(0.01f);
            control->XAxisMin(c.min);
            control->XAxisMax(c.max);
            control->XTickInterval(c.step);
        }
        Register({{1, 1, 2}, {0, 5, 6}});
        ChartParts chart = Chart();
        auto texts = Texts(c.yAxis ? chart.beforeFrame : chart.axesAfterFrame);
        EXPECT_THAT(texts, ElementsAreArray(c.labels)) << c.name;
    }
}

// Every tick gets its mark; a label closer than one text height to the last
// one drawn is left out, so drawn labels never overlap.
TEST_F(TickLabels, CrowdedYLabelsAreThinnedButEveryTickIsMarked) {
    control->YAxisMin(0);
    control->YAxisMax(100);
    control->YTickInterval(1);
    Register({{1, 1, 2}, {0, 5, 6}});
    ChartParts chart = Chart();
    EXPECT_EQ(OfKind(chart.beforeFrame, 10).size(), 101u);
    auto labels = OfKind(chart.beforeFrame, 14);
    ASSERT_GT(labels.size(), 2u);
    EXPECT_LT(labels.size(), 101u);
    EXPECT_EQ(labels.front().Text(), "0");
    const float h = site.TextHeight("X");
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE(labels[i - 1].F(2) - labels[i].F(2), h) << labels[i].Text();
}

// X labels are centred under their ticks and leave out what would overlap.
TEST_F(TickLabels, CrowdedXLabelsDoNotOverlap) {
    control->XAxisMin(1000);
    control->XAxisMax(100000);
    control->XTickInterval(1000);
    Register({{1, 1000, 2000}, {0, 5, 6}});
    ChartParts chart = Chart();
    EXPECT_EQ(OfKind(chart.axesAfterFrame, 10).size(), 100u);
    auto labels = OfKind(chart.axesAfterFrame, 14);
    ASSERT_GT(labels.size(), 2u);
    for (size_t i = 1; i < labels.size(); ++i) {
        const float previousRight = labels[i - 1].F(1) + site.TextWidth(labels[i - 1].Text());
        EXPECT_GT(labels[i].F(1), previousRight) << labels[i].Text();
    }
}

// A wide Y label moves the frame and the plot to the right.
TEST_F(TickLabels, WideYLabelsPushTheLeftEdge) {
    control->YAxisMin(0);
    control->YAxisMax(2000000);
    control->YTickInterval(500000);
    Register({{1, 1, 2}, {0, 5, 6}});
    Stream();
    const float widest = site.TextWidth("2000000");
    EXPECT_FLOAT_EQ(control->geo.PlotRect[1], widest + 180);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_plot
