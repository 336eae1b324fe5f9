// What a host reads from a new instance, before it sets anything.
#include <gtest/gtest.h>

#include <cmath>

#include "support/ControlFixture.h"

using namespace DuzezEvivaDiroduv;

using NewInstance = ControlFixture;

// Reads through the public getters alone; the fields behind them are checked in
// HoldsAnEmptyStoreAndFreshLists. Exact comparison of floats works because the values are plain
// constants, not results of arithmetic.
TEST_F(NewInstance, ReadsTheDesignedDefaults) {
    ControlCore& c = *control;
    EXPECT_EQ(c.ChartType(), ChartTypes::Point);
    EXPECT_EQ(c.Title(), "");
    EXPECT_FALSE(c.PlotPoints());
    EXPECT_FALSE(c.DisplayLegend());
    EXPECT_TRUE(c.DisplayAxes());
    EXPECT_FALSE(c.SetMargins());
    EXPECT_FALSE(c.DoZoom());
    EXPECT_EQ(c.MarkerSize(), 35);
    EXPECT_EQ(c.DataNull(), -999.0f);
    // The four view ends start at -99999, while the full range fields XFullMin and YFullMax start
    // at 0. The full range takes over -99999 only once settings are read, as the persistence tests
    // show.
    for (float v : {c.XAxisMin(), c.XAxisMax(), c.YAxisMin(), c.YAxisMax()}) EXPECT_EQ(v, -99999.0f);
    EXPECT_EQ(c.XAxisType(), AxisTypes::linear);
    EXPECT_EQ(c.YAxisType(), AxisTypes::linear);
    EXPECT_EQ(c.XAxisCutoff(), 1.0f);
    EXPECT_EQ(c.YAxisCutoff(), 1.0f);
    EXPECT_EQ(c.XBaseLog(), 10.0f);
    EXPECT_EQ(c.YBaseLog(), 10.0f);
    EXPECT_EQ(c.XTickInterval(), 1.0f);
    EXPECT_EQ(c.YTickInterval(), 1.0f);
    EXPECT_EQ(c.XAxisLabel(), "");
    EXPECT_EQ(c.YAxisLabel(), "");
    for (float v : {c.XAxisLeftMargin(), c.XAxisRightMargin(), c.YAxisTopMargin(), c.YAxisBottomMargin()})
        EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(c.XAxisScale(), 0.0f);
    EXPECT_EQ(c.YAxisScale(), 0.0f);
    EXPECT_EQ(c.ZoomXSplit(), -1);
    EXPECT_EQ(c.ZoomXSplitLeft(), 255);
    EXPECT_EQ(c.ZoomXSplitRight(), 65280);
    EXPECT_EQ(c.ZoomXType(), ZoomXTypes::ZoomXCentre);
    EXPECT_EQ(c.ZoomYSplit(), -1);
    EXPECT_EQ(c.ZoomYSplitTop(), 255);
    EXPECT_EQ(c.ZoomYSplitBottom(), 65280);
    EXPECT_EQ(c.ZoomYType(), ZoomYTypes::ZoomyCentre);
    EXPECT_EQ(c.XaxisZoomCentre(), 50.0f);
    EXPECT_EQ(c.XaxisZoomRange(), 100.0f);
    EXPECT_EQ(c.YAxisZoomCentre(), 50.0f);
    EXPECT_EQ(c.YAxisZoomRange(), 100.0f);
    // The arguments start at 7, a value no empty selection would produce, so a getter that wrote
    // zeros while returning false would be noticed.
    int32_t g = 7, s = 7, p = 7;
    EXPECT_FALSE(c.SelectPoint(g, s, p));
    EXPECT_EQ(g, 7);
}

TEST_F(NewInstance, HoldsAnEmptyStoreAndFreshLists) {
    const ControlCore& c = *control;
    EXPECT_EQ(c.store.GroupCount, 0);
    EXPECT_EQ(c.store.SeriesCount, 0);
    EXPECT_EQ(c.store.MaxPoints, 0);
    EXPECT_EQ(c.store.SeriesColour.UBound(), 128);
    // First, middle and last index stand for the whole list of 128 series.
    for (int32_t i : {1, 64, 128}) {
        EXPECT_EQ(c.store.SeriesColour.at(i), 0);
        EXPECT_EQ(c.store.SeriesSelectable.at(i), 1);
        EXPECT_EQ(c.store.SeriesLineWeight.at(i), 1);
        EXPECT_EQ(c.store.SeriesLegend.at(i), "");
    }
    // Column 0 belongs to the table because it holds the row tag; points start at column 1.
    EXPECT_EQ(c.store.YData.LBound(2), 0);
    EXPECT_EQ(c.stream.StreamRecords.UBound(), 64);
    EXPECT_EQ(c.ovl.OverlayList.UBound(), 64);
    // A size, not an upper bound: 65 elements are the indexes 0 to 64, matching the bound of 64 on
    // the two lists above.
    EXPECT_EQ(c.ovl.PolygonList.size(), 65u);
    EXPECT_EQ(c.axes.XFullMin, 0.0f);
    EXPECT_EQ(c.axes.YFullMax, 0.0f);
    EXPECT_NEAR(c.axes.XBaseLn, std::log(10.0), 1e-6);
    EXPECT_EQ(c.geo.PlotRect[2], 100.0f);
    EXPECT_EQ(c.geo.PlotRect[4], 100.0f);
    EXPECT_EQ(c.dev.OutputScale, 1.0f);
}

TEST_F(NewInstance, SurfacePropertiesAreTheContainersAndCreationNotifiesNothing) {
    EXPECT_TRUE(changed.empty());
    // The literal has its top bit set and is therefore unsigned. The cast gives the negative Long
    // that the property returns, here -2147483633.
    EXPECT_EQ(control->BackColor(), static_cast<int32_t>(0x8000000F));
    EXPECT_EQ(control->ForeColor(), static_cast<int32_t>(0x80000012));
    EXPECT_TRUE(control->Enabled());
    EXPECT_EQ(control->BorderStyle(), 0);
    EXPECT_EQ(control->BackStyle(), 1);
}

TEST_F(NewInstance, TitleFontIsTheContainersAmbientFontObject) {
    // An assertion, since the last line of this test dereferences the font.
    ASSERT_NE(control->TitleFont(), nullptr);
    EXPECT_EQ(control->TitleFont(), site.AmbientFont());

    auto ambient = platform::MakeFont({.Name = "Courier New", .Size = 12});
    site.setAmbientFont(ambient);
    // The font is picked up when an instance is created, so the new ambient font has to be on the
    // site before this call.
    Recreate();
    EXPECT_EQ(control->TitleFont(), ambient);
    EXPECT_EQ(control->TitleFont()->Name, "Courier New");
}
