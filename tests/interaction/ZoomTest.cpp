// Zoom and pan as the user works them: the four step bars, the reset, the
// per-cent placement by the host, the location strips and ZoomChanged.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "interaction/ChartData.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;
using platform::PictureId;
using platform::ScrollId;
using testdata::Table;
using testdata::PixelColour;

// Colour values hold red in the lowest byte and green in the next, so full green is 255 * 256 =
// 65280.
constexpr int32_t kRed = 255, kGreen = 65280, kBlack = 0;

// Starts each test with zooming on and both axes showing 0 to 100, which is also the full range of
// the data. A per cent of the full range therefore equals a data value, and the expected numbers
// can be read either way.
class ZoomTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        control->RegisterData(Table({{0, 0, 50, 100}, {0, 0, 50, 100}}));
        control->DoZoom(true);
        Show(0, 100, 0, 100);
        control->Refresh();
        // Cleared last, because switching zoom on and setting the limits may record names too. The
        // tests compare these lists whole, so anything left over would fail them.
        events.names.clear();
        changed.clear();
    }
    // Sets the four limits but does not call Refresh, so a test that looks at pictures or strips
    // has to do that itself afterwards.
    void Show(float x1, float x2, float y1, float y2) {
        control->XAxisMin(x1);
        control->XAxisMax(x2);
        control->YAxisMin(y1);
        control->YAxisMax(y2);
    }
    // The last argument picks the kind of bar event: true for a finished change, false for the
    // scroll event sent during a drag.
    void Click(ScrollId bar, int16_t value) { site.userScroll(bar, value, true); }
    int16_t BarValue(ScrollId bar) { return site.scrollBar(bar).Value(); }
    std::vector<float> View() const {
        return {control->XAxisMin(), control->XAxisMax(), control->YAxisMin(), control->YAxisMax()};
    }
};

// One press on a step bar and the view it should give from 0 to 100 on both axes. The zoom types
// name the fixed point: for X, 0 holds the left edge, 1 the centre and 2 the right edge. For Y the
// order runs from the top, so 0 holds the top and 2 the bottom.
struct StepCase {
    const char* what;
    ScrollId bar;
    int16_t value;
    int32_t zoomXType, zoomYType;
    std::vector<float> view;  // X min, X max, Y min, Y max after the step
};

// A zoom-in keeps three quarters of the width and a zoom-out divides by the same 0.75. From 0 to
// 100 that gives 75 (12.5 off each side when centred) or 133.33 (100/6 added on each side). A pan
// shifts both limits by a quarter of the width, here 25. The axis that is not stepped must keep
// its limits.
TEST_F(ZoomTest, OneStepMovesTheViewRaisesZoomChangedOnceAndReturnsTheBar) {
    const StepCase cases[] = {
        {"zoom in, centre", ScrollId::HScroll_zoom, 1, 1, 1, {12.5f, 87.5f, 0, 100}},
        {"zoom out, centre",
         ScrollId::HScroll_zoom,
         -1,
         1,
         1,
         {-100.0f / 6, 100 + 100.0f / 6, 0, 100}},
        {"zoom in, left edge fixed", ScrollId::HScroll_zoom, 1, 0, 1, {0, 75, 0, 100}},
        {"zoom in, right edge fixed", ScrollId::HScroll_zoom, 1, 2, 1, {25, 100, 0, 100}},
        {"zoom in Y, bottom fixed", ScrollId::VScroll_zoom, 1, 1, 2, {0, 100, 0, 75}},
        {"zoom in Y, top fixed", ScrollId::VScroll_zoom, 1, 1, 0, {0, 100, 25, 100}},
        {"zoom out Y, centre (top end)",
         ScrollId::VScroll_zoom,
         -1,
         1,
         1,
         {0, 100, -100.0f / 6, 100 + 100.0f / 6}},
        {"pan right arrow", ScrollId::HScroll_pan, 1, 1, 1, {25, 125, 0, 100}},
        {"pan left arrow", ScrollId::HScroll_pan, -1, 1, 1, {-25, 75, 0, 100}},
        {"pan top arrow shows higher Y", ScrollId::VScroll_pan, -1, 1, 1, {0, 100, 25, 125}},
        {"pan bottom arrow shows lower Y", ScrollId::VScroll_pan, 1, 1, 1, {0, 100, -25, 75}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case moved the view, so each case starts again from the full range.
        Show(0, 100, 0, 100);
        control->ZoomXType(c.zoomXType);
        control->ZoomYType(c.zoomYType);
        events.names.clear();
        Click(c.bar, c.value);
        const std::vector<float> v = View();
        for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(v[i], c.view[i]) << i;
        // Comparing the whole list proves both that the event came exactly once and that no other
        // event came with it.
        EXPECT_EQ(events.names, std::vector<std::string>{"ZoomChanged"});
        // Back at 0, the bar can be pressed the same way again and still report a change of value.
        EXPECT_EQ(BarValue(c.bar), 0);
        EXPECT_FALSE(control->zoom.ScrollBusy);
    }
}

TEST_F(ZoomTest, TheScrollEventOfADragStepsLikeAClick) {
    site.userScroll(ScrollId::HScroll_zoom, 1, false);
    EXPECT_FLOAT_EQ(control->XAxisMin(), 12.5f);
    EXPECT_EQ(events.names, std::vector<std::string>{"ZoomChanged"});
}

// The out step divides by the factor the in step multiplied by, so 100 goes to 75 and back to 100.
// The strip values are per cents of the full range and have to follow both steps.
TEST_F(ZoomTest, AnInStepThenAnOutStepRestoresTheViewAndTheStripValues) {
    Click(ScrollId::HScroll_zoom, 1);
    EXPECT_FLOAT_EQ(control->XaxisZoomCentre(), 50);
    EXPECT_FLOAT_EQ(control->XaxisZoomRange(), 75);
    Click(ScrollId::HScroll_zoom, -1);
    EXPECT_FLOAT_EQ(control->XAxisMin(), 0);
    EXPECT_FLOAT_EQ(control->XAxisMax(), 100);
    EXPECT_FLOAT_EQ(control->XaxisZoomRange(), 100);
}

// The handler reads the control while the event is being raised, so the new view and the new
// per-cent range must both be in place by then. If the event never came, seen would stay empty and
// the comparison would fail.
TEST_F(ZoomTest, TheHostHearsOfTheStepAfterTheRedraw) {
    struct Host : GraphControlEvents {
        ControlCore* control = nullptr;
        std::vector<float> seen;  // view minimum and per-cent range inside the handler
        void ZoomChanged() override {
            seen = {control->XAxisMin(), control->XaxisZoomRange()};
            EXPECT_FALSE(control->zoom.ScrollBusy);
        }
    } host;
    host.control = control.get();
    control->SetEventSink(&host);
    Click(ScrollId::HScroll_zoom, 1);
    EXPECT_EQ(host.seen, (std::vector<float>{12.5f, 75}));
    // The host lives on this function's stack while the control belongs to the fixture, so the
    // sink is put back before the host goes away.
    control->SetEventSink(&events);
}

// The first view spans three powers of ten and moves by 0.375 of a power, an eighth of its width.
// The second spans twenty, where the step is held to one whole power: 1 becomes 10 and 1e20
// becomes 1e21.
TEST_F(ZoomTest, LogLinearPanStepsInAxisUnitsAtMostOnePowerOfTheBase) {
    struct Case {
        float from, to, expectMin, expectMax;
    } cases[] = {
        {1, 1000, static_cast<float>(std::pow(10.0, 0.375)),
         static_cast<float>(std::pow(10.0, 3.375))},
        {1, 1e20f, 10, 1e21f},
    };
    control->XAxisType(LogLinear);
    for (const Case& c : cases) {
        control->XAxisMin(c.from);
        control->XAxisMax(c.to);
        Click(ScrollId::HScroll_pan, 1);
        // The cached logarithm of the base is a Single: a few units in the
        // sixth digit over twenty powers of ten.
        EXPECT_NEAR(control->XAxisMin() / c.expectMin, 1, 1e-5);
        // The quotient is compared with 1 because limits up to 1e21 need a relative tolerance, not
        // an absolute one.
        EXPECT_NEAR(control->XAxisMax() / c.expectMax, 1, 1e-5);
    }
}

TEST_F(ZoomTest, LogLinearZoomStepsInAxisUnits) {
    // View 1..1000 on cut-off 1, base 10 is 1..4 in axis units: a centred
    // zoom-in keeps 1.375..3.625, a zoom-out widens to 0.5..4.5.
    struct Case {
        int16_t value;
        double lo, hi;  // new limits in axis units
    } cases[] = {{1, 1.375, 3.625}, {-1, 0.5, 4.5}};
    control->XAxisType(LogLinear);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        control->XAxisMin(1);
        control->XAxisMax(1000);
        control->Refresh();
        events.names.clear();
        Click(ScrollId::HScroll_zoom, c.value);
        // Turns axis units back into data values. Above 1, a unit u stands for 10^(u - 1), so
        // 1.375 is about 2.37; 0.5 lies in the linear part and stays 0.5. Both upper limits are
        // above 1 and need no such choice.
        const double lo = c.lo > 1 ? std::pow(10.0, c.lo - 1) : c.lo;  // inside the cut-off: linear
        EXPECT_NEAR(control->XAxisMin() / lo, 1, 1e-5);
        EXPECT_NEAR(control->XAxisMax() / std::pow(10.0, c.hi - 1), 1, 1e-5);
        EXPECT_EQ(events.names, std::vector<std::string>{"ZoomChanged"});
    }
}

// The first view is 0.05 of 100, already 0.05 per cent of the full range, and the second is 100 /
// 0.05 = 2000 times the full range. A further step in the same direction is refused without an
// event. Unlike after an accepted step, the bar keeps the pressed value.
TEST_F(ZoomTest, ARefusedZoomStepChangesNothingAndLeavesTheBarAtItsEnd) {
    struct Case {
        const char* what;
        float viewMin, viewMax, fullMin, fullMax;
        int16_t value;
    } cases[] = {
        {"in, view at 0.05 per cent", 50, 50.05f, 0, 100, 1},
        {"out, view 2000 times the full range", 0, 100, 0, 0.05f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused step leaves the bar away from 0, so the next case has to put it back first.
        site.scrollBar(ScrollId::HScroll_zoom).SetValue(0);
        // Written straight into the fields, which also allows a full range that does not match the
        // registered data.
        control->axes.XViewMin = c.viewMin;
        control->axes.XViewMax = c.viewMax;
        control->axes.XFullMin = c.fullMin;
        control->axes.XFullMax = c.fullMax;
        events.names.clear();
        Click(ScrollId::HScroll_zoom, c.value);
        EXPECT_EQ(control->XAxisMin(), c.viewMin);
        EXPECT_EQ(control->XAxisMax(), c.viewMax);
        EXPECT_TRUE(events.names.empty());
        EXPECT_EQ(BarValue(ScrollId::HScroll_zoom), c.value);
    }
}

TEST_F(ZoomTest, AFaultyStepEndsQuietlyAndTheNextStepStillWorks) {
    // An empty full range makes the zoom ratio a division by zero.
    control->axes.XFullMin = control->axes.XFullMax = 5;
    Click(ScrollId::HScroll_zoom, 1);
    EXPECT_FLOAT_EQ(control->XAxisMin(), 0);
    EXPECT_FLOAT_EQ(control->XAxisMax(), 100);
    EXPECT_TRUE(events.names.empty());

    // A pan whose new limit would not fit in a Single leaves the view alone.
    control->XAxisMin(1e38f);
    control->XAxisMax(3e38f);
    // A quarter of the width 2e38 is 0.5e38, so the upper limit would become 3.5e38, above the
    // largest Single of about 3.4e38. Neither limit may move, not even the lower one, which would
    // still fit.
    Click(ScrollId::HScroll_pan, 1);
    EXPECT_FLOAT_EQ(control->XAxisMin(), 1e38f);
    EXPECT_FLOAT_EQ(control->XAxisMax(), 3e38f);
    EXPECT_TRUE(events.names.empty());
    EXPECT_EQ(BarValue(ScrollId::HScroll_pan), 0);

    // The same step to the left stays in range, giving 0.5e38 to 2.5e38, and shows that the
    // refused pan did not block the bar.
    Click(ScrollId::HScroll_pan, -1);
    EXPECT_FLOAT_EQ(control->XAxisMin(), 0.5e38f);
    EXPECT_EQ(events.names, std::vector<std::string>{"ZoomChanged"});
}

// The X zoom and the Y pan move both axes away from the full range, and a single reset must bring
// both back with one event, not one for each axis.
TEST_F(ZoomTest, ResetByButtonOrMethodRestoresTheFullRange) {
    for (bool byButton : {true, false}) {
        Click(ScrollId::HScroll_zoom, 1);
        Click(ScrollId::VScroll_pan, 1);
        events.names.clear();
        if (byButton)
            site.userClickReset();
        else
            control->ResetZoom();
        EXPECT_EQ(View(), (std::vector<float>{0, 100, 0, 100}));
        EXPECT_EQ(events.names, std::vector<std::string>{"ZoomChanged"});
    }
}

// Moving the centre keeps the width: 25 to 75 is 50 wide, so centre 75 gives 50 to 100. Changing
// the range keeps the centre: 50 per cent around 50 gives 25 to 75. Placement by the host raises
// neither ZoomChanged nor a property change.
TEST_F(ZoomTest, PerCentWritesPlaceTheViewWithoutZoomChanged) {
    control->axes.XViewMin = 25;
    control->axes.XViewMax = 75;
    control->XaxisZoomCentre(75);
    EXPECT_FLOAT_EQ(control->XAxisMin(), 50);
    EXPECT_FLOAT_EQ(control->XAxisMax(), 100);

    Show(0, 100, 0, 100);
    control->Refresh();
    changed.clear();
    control->YAxisZoomRange(50);
    EXPECT_FLOAT_EQ(control->YAxisMin(), 25);
    EXPECT_FLOAT_EQ(control->YAxisMax(), 75);
    EXPECT_TRUE(events.names.empty());
    EXPECT_TRUE(changed.empty());
}

// Each write fails a different test: a centre too close to the present one, a range too small, and
// a stored range of 0. The view alone could not show whether a redraw took place, so a marked
// pixel in the graph does.
TEST_F(ZoomTest, PerCentWritesThatFailTheirTestsDoNotRedraw) {
    QImage& picture = site.pictureBox(PictureId::Picture_graph).image();
    const QRgb mark = qRgb(1, 2, 3);
    struct Case {
        const char* what;
        void (*write)(ControlCore&);
    } cases[] = {
        {"centre within 0.001",
         [](ControlCore& c) { c.XaxisZoomCentre(c.XaxisZoomCentre() + 0.0005f); }},
        {"range of 0.001", [](ControlCore& c) { c.XaxisZoomRange(0.001f); }},
        {"stored range of 0",
         [](ControlCore& c) {
             c.zoom.YAxisZoomRange = 0;
             c.YAxisZoomRange(50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(0, 100, 0, 100);
        control->Refresh();
        // Set after Refresh, since drawing would wipe the mark.
        picture.setPixel(3, 3, mark);
        c.write(*control);
        EXPECT_EQ(View(), (std::vector<float>{0, 100, 0, 100}));
        EXPECT_EQ(picture.pixel(3, 3), mark);  // not erased: no redraw
    }
}

TEST_F(ZoomTest, StripsShowTheSplitBackgroundsAndTheViewBar) {
    const QImage& xs = site.pictureBox(PictureId::Picture_x_location).image();
    const QImage& ys = site.pictureBox(PictureId::Picture_y_location).image();
    // The X strip is 101 by 13 pixels; its bar runs from row 4 to row 8.
    EXPECT_EQ(PixelColour(xs, 5, 1), kGreen);
    // Row 1 lies above the bar and shows the background, while row 6 runs through the bar. Column
    // 1 of the Y strip likewise lies beside its bar.
    EXPECT_EQ(PixelColour(xs, 95, 1), kGreen);
    EXPECT_EQ(PixelColour(xs, 1, 6), kBlack);  // view = full range: bar over the whole width
    EXPECT_EQ(PixelColour(xs, 99, 6), kBlack);
    EXPECT_EQ(PixelColour(ys, 1, 30), kGreen);

    // The split is a per cent of the strip: the first 30 per cent turns red, from the left on X
    // and from the top on Y, and the rest stays green. At 100 no green is left.
    control->ZoomXSplit(30);
    control->ZoomYSplit(30);
    control->Refresh();
    EXPECT_EQ(PixelColour(xs, 5, 1), kRed);
    EXPECT_EQ(PixelColour(xs, 95, 1), kGreen);
    EXPECT_EQ(PixelColour(ys, 1, 5), kRed);
    EXPECT_EQ(PixelColour(ys, 1, 60), kGreen);

    control->ZoomXSplit(100);
    control->Refresh();
    EXPECT_EQ(PixelColour(xs, 95, 1), kRed);
}

TEST_F(ZoomTest, TheViewBarFollowsTheViewAndAnEmptyFullRangeHasNone) {
    const QImage& xs = site.pictureBox(PictureId::Picture_x_location).image();
    control->axes.XViewMin = 50;  // the right half of the full range
    // Updates the strips and the per-cent values from the fields directly, without a full Refresh.
    control->SyncZoomControls();
    EXPECT_EQ(PixelColour(xs, 25, 6), kGreen);
    EXPECT_EQ(PixelColour(xs, 75, 6), kBlack);
    EXPECT_FLOAT_EQ(control->XaxisZoomCentre(), 75);
    EXPECT_FLOAT_EQ(control->XaxisZoomRange(), 50);

    // With no full range to measure against, the per-cent values fall back to centre 50 and range
    // 100, and the strip shows only its background.
    control->axes.XFullMin = control->axes.XFullMax = 10;
    control->SyncZoomControls();
    EXPECT_EQ(PixelColour(xs, 75, 6), kGreen);
    EXPECT_FLOAT_EQ(control->XaxisZoomCentre(), 50);
    EXPECT_FLOAT_EQ(control->XaxisZoomRange(), 100);
}

// The width from -3e38 to 3e38 is 6e38, more than a Single can hold, yet the bar must still fill
// the strip and the centre and range must come out as 50 and 100. The view from 0 to 3e38 is then
// the right half.
TEST_F(ZoomTest, ViewsAtTheSinglesLimitsOrNoNumberStillGiveAStrip) {
    const QImage& xs = site.pictureBox(PictureId::Picture_x_location).image();
    control->axes.XViewMin = control->axes.XFullMin = -3e38f;
    control->axes.XViewMax = control->axes.XFullMax = 3e38f;
    control->SyncZoomControls();
    EXPECT_EQ(PixelColour(xs, 5, 6), kBlack);
    EXPECT_EQ(PixelColour(xs, 95, 6), kBlack);
    EXPECT_FLOAT_EQ(control->XaxisZoomCentre(), 50);
    EXPECT_FLOAT_EQ(control->XaxisZoomRange(), 100);

    control->axes.XViewMin = 0;
    control->axes.XViewMax = 3e38f;
    control->SyncZoomControls();
    EXPECT_EQ(PixelColour(xs, 25, 6), kGreen);
    EXPECT_EQ(PixelColour(xs, 75, 6), kBlack);

    // A view that is no number, or far outside the full range, draws no bar
    // inside the strip.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        control->axes.XFullMin = 0;
        control->axes.XFullMax = 100;
        control->axes.XViewMin = v;
        control->axes.XViewMax = v;
        control->SyncZoomControls();
        EXPECT_EQ(PixelColour(xs, 50, 6), kGreen) << v;
    }
}

// Image rows count downwards while Y values grow upwards, so the view from 50 to 100 has to fill
// the upper half of the strip. The centre is still measured from the low end, hence 75.
TEST_F(ZoomTest, TheYViewBarShowsHigherValuesHigherOnTheStrip) {
    const QImage& ys = site.pictureBox(PictureId::Picture_y_location).image();
    control->axes.YViewMin = 50;  // the upper half of the full range
    control->SyncZoomControls();
    const int middle = ys.width() / 2;
    EXPECT_EQ(PixelColour(ys, middle, ys.height() / 4), kBlack);
    EXPECT_EQ(PixelColour(ys, middle, 3 * ys.height() / 4), kGreen);
    EXPECT_FLOAT_EQ(control->YAxisZoomCentre(), 75);
    EXPECT_FLOAT_EQ(control->YAxisZoomRange(), 50);
}

// The set-up already switched zooming on, so writing true again must record no change. The menu
// item has no value to compare and flips the state each time, taking its check mark and the step
// bars along.
TEST_F(ZoomTest, DoZoomIgnoresAnEqualValueWhileTheMenuAlwaysToggles) {
    control->DoZoom(true);
    EXPECT_TRUE(changed.empty());
    site.userChooseMenu(MenuId::mnuZoom);
    EXPECT_FALSE(control->DoZoom());
    EXPECT_FALSE(site.menuItem(MenuId::mnuZoom).Checked());
    EXPECT_FALSE(site.scrollBar(ScrollId::HScroll_zoom).Visible());
    EXPECT_EQ(changed, std::vector<std::string>{"DoZoom"});
    site.userChooseMenu(MenuId::mnuZoom);
    EXPECT_TRUE(control->DoZoom());
    EXPECT_TRUE(site.scrollBar(ScrollId::HScroll_zoom).Visible());
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
