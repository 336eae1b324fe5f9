// Time axes keep a series of one-second samples at full resolution at any
// date and any zoom: the range members read the exact seconds, a drawn point
// maps back onto its own time, picking finds the point under the mouse, and
// the exact limits survive saving.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <vector>

#include "DuzezEvivaDiroduv/DataRow.h"
#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

constexpr double kMar4th2026 = 1772582400;  // 2026-03-04T00:00:00Z
constexpr double kJan1st2026 = 1767225600;  // 2026-01-01T00:00:00Z

class TimeAxis : public ControlFixture {
protected:
    // One series on a Time X axis: y = i mod 7 at each given time.
    void Register(std::vector<double> times) {
        x_ = std::move(times);
        y_.resize(x_.size());
        for (size_t i = 0; i < y_.size(); ++i) y_[i] = static_cast<double>(i % 7);
        control->XAxisType(AxisTypes::Time);
        control->ChartType(ChartTypes::Line);
        control->RegisterData({DataRow(1, x_), DataRow(0, y_)});
    }
    static std::vector<double> Seconds(double from, int count) {
        std::vector<double> t(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) t[static_cast<size_t>(i)] = from + i;
        return t;
    }
    // Where the last drawing put point j (1-based), drawing units.
    double DrawnX(int j) const {
        const auto& g = control->geo;
        return g.PlotRect[1] + (control->store.XData.at(1, j) - g.TransformedView[1]) * g.XAxisScale;
    }
    double DrawnY(int j) const {
        const auto& g = control->geo;
        return g.PlotRect[4] - (control->store.YData.at(1, j) - g.TransformedView[3]) * g.YAxisScale;
    }
    std::vector<double> x_, y_;
};

TEST_F(TimeAxis, TheAutomaticRangeIsTheDataToTheSecond) {
    Register(Seconds(kMar4th2026 + 0.25, 3600));
    control->Refresh();
    EXPECT_DOUBLE_EQ(control->XAxisMinExact(), kMar4th2026 + 0.25);
    EXPECT_DOUBLE_EQ(control->XAxisMaxExact(), kMar4th2026 + 3599.25);
    // The Single members give the nearest Single of the same limits.
    EXPECT_EQ(control->XAxisMin(), static_cast<float>(kMar4th2026 + 0.25));
    // The first and last points sit on the frame, not a Single step away.
    EXPECT_NEAR(DrawnX(1), control->geo.PlotRect[1], 1.0);
    EXPECT_NEAR(DrawnX(3600), control->geo.PlotRect[2], 1.0);
}

// A year of data whose last minute is sampled every second, zoomed to 20
// seconds at its end: 3e7 seconds after the data's start, where a Single
// relative to the start would step by 2 seconds.
TEST_F(TimeAxis, ASecondStaysASecondZoomedFarFromTheStart) {
    std::vector<double> t = {kJan1st2026};
    const double lastMinute = kJan1st2026 + 365 * 86400.0 - 60;
    for (double s : Seconds(lastMinute, 60)) t.push_back(s);
    Register(t);
    control->Refresh();
    const double lo = lastMinute + 20, hi = lastMinute + 40;
    control->XAxisMinExact(lo);
    control->XAxisMaxExact(hi);
    control->Refresh();
    EXPECT_DOUBLE_EQ(control->XAxisMinExact(), lo);
    EXPECT_DOUBLE_EQ(control->XAxisMaxExact(), hi);
    const auto& g = control->geo;
    const double perSecond = (static_cast<double>(g.PlotRect[2]) - g.PlotRect[1]) / 20;
    for (int k = 20; k <= 40; ++k) {
        const int j = 2 + k;  // point of second k of the last minute
        EXPECT_NEAR(DrawnX(j), g.PlotRect[1] + (k - 20) * perSecond, 1.0) << "second " << k;
        double tx = 0, ty = 0;
        control->PixelToDataExact(static_cast<float>(DrawnX(j)), static_cast<float>(DrawnY(j)), tx, ty);
        EXPECT_NEAR(tx, x_[static_cast<size_t>(j - 1)], 0.05) << "the drawn point reads back as its time";
        int32_t group = 0, series = 0, point = 0;
        double px = 0, py = 0;
        ASSERT_TRUE(control->FindNearestPoint(static_cast<float>(DrawnX(j) + 20), static_cast<float>(DrawnY(j)),
                                              group, series, point, px, py));
        EXPECT_EQ(point, j) << "picking finds the point under the mouse";
    }
}

// The same year zoomed by the wheel from the whole year down to seconds.
TEST_F(TimeAxis, WheelZoomGoesDownToSecondsAnywhereAndResetsToTheWholeRange) {
    std::vector<double> t = {kJan1st2026};
    const double lastTenMinutes = kJan1st2026 + 365 * 86400.0 - 600;
    for (double s : Seconds(lastTenMinutes, 600)) t.push_back(s);
    Register(t);
    control->MouseZoom(true);
    control->Refresh();
    const double fullLo = control->XAxisMinExact(), fullHi = control->XAxisMaxExact();
    const int target = 1 + 300;  // second 299 of the last ten minutes
    const auto& g = control->geo;
    const float cx = static_cast<float>(DrawnX(target)), cy = (g.PlotRect[3] + g.PlotRect[4]) / 2;
    for (int i = 0; i < 40 && control->XAxisMaxExact() - control->XAxisMinExact() > 20; ++i)
        control->Picture_graph_MouseWheel(240, 2, cx, cy);  // Ctrl: X only
    const double width = control->XAxisMaxExact() - control->XAxisMinExact();
    ASSERT_LE(width, 20);
    ASSERT_GT(width, 5);
    const double under = x_[static_cast<size_t>(target - 1)];
    EXPECT_LT(control->XAxisMinExact(), under);
    EXPECT_GT(control->XAxisMaxExact(), under);
    // Neighbouring seconds are apart on the screen by a twentieth of the plot or more.
    const double perSecond = (static_cast<double>(g.PlotRect[2]) - g.PlotRect[1]) / width;
    EXPECT_NEAR(DrawnX(target + 1) - DrawnX(target), perSecond, 1.0);
    double tx = 0, ty = 0;
    control->PixelToDataExact(static_cast<float>(DrawnX(target)), cy, tx, ty);
    EXPECT_NEAR(tx, under, 0.05);
    // Back to the whole year, as wide as it was: the first and last points
    // inside the frame, a year held to the Single's 2 seconds.
    control->ResetZoom();
    EXPECT_NEAR(control->XAxisMinExact(), fullLo, 1e-3) << "the reset comes back, however far the origin moved";
    EXPECT_NEAR(control->XAxisMaxExact(), fullHi, 1e-3);
    EXPECT_LE(control->XAxisMinExact(), kJan1st2026);
    EXPECT_GE(control->XAxisMaxExact(), lastTenMinutes + 599);
    EXPECT_NEAR(control->XAxisMaxExact() - control->XAxisMinExact(), 365 * 86400.0 - 1, 4);
}

TEST_F(TimeAxis, ExactLimitsAndTheZoneAreSavedAndReadBack) {
    Register(Seconds(kMar4th2026, 100));
    control->XAxisMinExact(kMar4th2026 + 10.125);
    control->XAxisMaxExact(kMar4th2026 + 30.5);
    control->TimeZone("Europe/Berlin");
    platform::PropertyTextFile saved;
    control->UserControl_WriteProperties(saved);
    Recreate();
    platform::PropertyTextFile bag = platform::PropertyTextFile::Parse(saved.Text(), "saved");
    control->UserControl_ReadProperties(bag);
    EXPECT_EQ(control->XAxisType(), AxisTypes::Time);
    EXPECT_DOUBLE_EQ(control->XAxisMinExact(), kMar4th2026 + 10.125);
    EXPECT_DOUBLE_EQ(control->XAxisMaxExact(), kMar4th2026 + 30.5);
    EXPECT_EQ(control->XAxisMax(), static_cast<float>(kMar4th2026 + 30.5));
    EXPECT_EQ(control->TimeZone(), "Europe/Berlin");
    EXPECT_EQ(control->TimeText(kMar4th2026), "2026-03-04T01:00:00+01:00") << "the zone is in use again";
    // A zone this machine does not know keeps its name and labels in UTC.
    platform::PropertyTextFile foreign = platform::PropertyTextFile::Parse(
        std::regex_replace(saved.Text(), std::regex("Europe/Berlin"), "Nowhere/Atlantis"), "foreign");
    control->UserControl_ReadProperties(foreign);
    EXPECT_EQ(control->TimeZone(), "Nowhere/Atlantis");
    EXPECT_EQ(control->TimeText(kMar4th2026), "2026-03-04T00:00:00Z");
}

TEST_F(TimeAxis, LeavingTimeGivesPlainSecondsAgain) {
    Register(Seconds(kMar4th2026, 10));
    control->XAxisMinExact(kMar4th2026 + 2);
    control->XAxisMaxExact(kMar4th2026 + 8);
    control->XAxisType(AxisTypes::linear);
    EXPECT_EQ(control->XAxisMin(), static_cast<float>(kMar4th2026 + 2));
    EXPECT_EQ(control->XAxisMax(), static_cast<float>(kMar4th2026 + 8));
    EXPECT_EQ(control->XAxisMinExact(), static_cast<double>(static_cast<float>(kMar4th2026 + 2)));
}

TEST_F(TimeAxis, AnUnknownZoneIsRefusedAndTheZoneInUseStays) {
    EXPECT_THROW(control->TimeZone("Nowhere/Atlantis"), RuntimeError);
    EXPECT_THROW(control->TimeZone("../../etc/passwd"), RuntimeError);
    EXPECT_EQ(control->TimeZone(), "");
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
