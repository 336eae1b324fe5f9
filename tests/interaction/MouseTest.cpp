// Mouse presses and the other input as the host hears of them: point
// selection with its tie and tolerance rules, host polygons, the pop-up menu,
// moves in data coordinates and the forwarded key and click events.
#include <gtest/gtest.h>

#include "interaction/ChartData.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::MenuId;
using platform::PictureId;
using platform::SurfaceId;
using testdata::Table;
using testdata::Singles;
using Rows = std::initializer_list<std::vector<double>>;
using Names = std::vector<std::string>;

constexpr double kMissing = -999;  // the default DataNull

// Gives the tests a chart with round numbers, so that each expected event can be worked out by
// hand from the position of the press.
class MouseTest : public ControlFixture {
protected:
    // Data, then a drawing, then the geometry of a plot rectangle
    // (1000, 5000, 500, 3500) showing 0..10 by 0..3: a point (x, y) lies at
    // (1000 + 400 x, 3500 - 1000 y).
    void Chart(Rows rows) {
        // Each row starts with a marker and its values follow; a 1 on a later row opens the next
        // group with its X values.
        control->RegisterData(Table(rows));
        control->Refresh();
        // Set after Refresh, because a drawing works out its own geometry. The arrays are used
        // from index 1. The scales must agree with them: 4000 units over 10 give 400, 3000 over 3
        // give 1000.
        control->geo.PlotRect = {0, 1000, 5000, 500, 3500};
        control->geo.TransformedView = {0, 0, 10, 0, 3};
        control->geo.XAxisScale = 400;
        control->geo.YAxisScale = 1000;
        // In data units this is 0.25 in X and 0.1 in Y.
        control->geo.PickToleranceX = control->geo.PickToleranceY = 100;
        events.names.clear();
    }
    void Press(float x, float y, int16_t button = 1, int16_t shift = 0) {
        site.userMouse(SurfaceId::Picture_graph, "MouseDown", button, shift, x, y);
    }
};

// An initializer_list owns nothing: the rows live only as long as the array of cases they are
// written in.
struct PickCase {
    const char* what;
    Rows rows;
    int32_t unselectableSeries;  // within group 1; 0 for none
    float x, y;
    int16_t button, shift;
    const char* event;
};

// The nearest point is found first and only then held against the tolerance, which must be greater
// than both offsets. In the case where no other point is tried, the points lie at (2000, 2500) and
// (2075, 2687.5) and the press at (2000, 2600). The first is nearest at 100 but fails on dy; the
// second, about 115 away, would fit with 75 and 87.5, yet is not taken.
TEST_F(MouseTest, APressSelectsTheNearestSelectablePointInsideTheBox) {
    const PickCase cases[] = {
        {"inside the box", {{0, 2.5, 5}, {0, 1, 2}}, 0, 2050, 2450, 1, 0, "PointSelected 1 1 1"},
        {"dx equal to the tolerance",
         {{0, 2.5, 5}, {0, 1, 2}},
         0,
         2100,
         2500,
         1,
         0,
         "MouseDown 1 0 2100 2500"},
        {"equal points: the later series",
         {{0, 2.5}, {0, 1}, {0, 1}},
         0,
         2000,
         2500,
         1,
         0,
         "PointSelected 1 2 1"},
        {"equal distances: the lower point",
         {{0, 2.5, 2.75}, {0, 1, 1}},
         0,
         2050,
         2500,
         1,
         0,
         "PointSelected 1 1 1"},
        {"a missing value is never picked",
         {{0, 2.5, 2.75}, {0, kMissing, 1}},
         0,
         2000,
         2500,
         1,
         0,
         "MouseDown 1 0 2000 2500"},
        {"an unselectable series neither picks nor shadows",
         {{0, 2.5}, {0, 1}, {0, 1.05}},
         2,
         2000,
         2450,
         1,
         0,
         "PointSelected 1 1 1"},
        {"nearest outside the box: no other point is tried",
         {{0, 2.5, 2.6875}, {0, 1, 0.8125}},
         0,
         2000,
         2600,
         1,
         0,
         "MouseDown 1 0 2000 2600"},
        {"middle button with Shift",
         {{0, 2.5, 5}, {0, 1, 2}},
         0,
         2050,
         2450,
         4,
         1,
         "PointSelected 1 1 1"},
        {"equal points in two groups: the first group",
         {{0, 2.5}, {0, 1}, {1, 2.5}, {0, 1}},
         0,
         2000,
         2500,
         1,
         0,
         "PointSelected 1 1 1"},
        {"series numbered within their group",
         {{0, 2.5}, {0, 1}, {1, 5}, {0, 2}},
         0,
         3000,
         1500,
         1,
         0,
         "PointSelected 2 1 1"},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        Recreate();  // series options outlive a registration
        Chart(c.rows);
        if (c.unselectableSeries) control->SetSeriesOptions(1, c.unselectableSeries, -1, "", 0, 0);
        Press(c.x, c.y, c.button, c.shift);
        // The whole list is compared, so a press gives either a selection or a plain MouseDown,
        // never both.
        EXPECT_EQ(events.names, Names{c.event});
        EXPECT_FALSE(control->MouseBusy);
    }
}

TEST_F(MouseTest, AHitBecomesTheSelectionWithOneHighlight) {
    Chart({{0, 2.5, 5}, {0, 1, 2}});
    // A reference to the live image, which follows later drawing; the copies keep earlier states
    // to compare with.
    const QImage& picture = site.pictureBox(PictureId::Picture_graph).image();
    const QImage before = picture.copy();
    Press(2050, 2450);
    int32_t g = 0, s = 0, p = 0;
    ASSERT_TRUE(control->SelectPoint(g, s, p));
    EXPECT_EQ((std::vector<int32_t>{g, s, p}), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(control->sel.SelectedPointPos, (std::array<int32_t, 2>{2000, 2500}));
    const QImage selected = picture.copy();
    EXPECT_NE(selected, before);

    // Equal pixels after the detour show that the highlight of the other point was taken away and
    // the first drawn just as before.
    Press(3000, 1500);  // the other point, then the first again
    Press(2000, 2500);
    EXPECT_EQ(picture, selected);
    EXPECT_EQ(events.names,
              (Names{"PointSelected 1 1 1", "PointSelected 1 1 2", "PointSelected 1 1 1"}));
}

// The handler presses on the second point while the first selection is still being reported.
// Without the guard that press would select, call the handler again and so on without end.
TEST_F(MouseTest, APressWhileTheHostHandlesASelectionIsIgnored) {
    struct Reentering : RecordedEvents {
        ControlCore* control = nullptr;
        void PointSelected(int32_t& g, int32_t& s, int32_t& p) override {
            RecordedEvents::PointSelected(g, s, p);
            int16_t b = 1, sh = 0;
            float x = 3000, y = 1500;
            control->UserControl_MouseDown(b, sh, x, y);
        }
    } host;
    host.control = control.get();
    control->SetEventSink(&host);
    // Chart empties only the fixture's own list, so an event raised while charting would show up
    // in host.names too.
    Chart({{0, 2.5, 5}, {0, 1, 2}});
    Press(2000, 2500);
    EXPECT_EQ(host.names, Names{"PointSelected 1 1 1"});
    EXPECT_FALSE(control->MouseBusy);
    // The host is a local object, so the control must let go of it before the test returns.
    control->SetEventSink(&events);
}

TEST_F(MouseTest, TheRightButtonOpensTheMenuOnlyOnceSomethingIsDrawn) {
    Press(2000, 2500, 2);
    Press(2000, 2500, 1);
    EXPECT_EQ(prompts.menusOpened, 0);
    EXPECT_TRUE(events.names.empty());

    Chart({{0, 2.5, 5}, {0, 1, 2}});
    // The answer is queued before the press, since the menu is answered while the press is being
    // handled.
    prompts.menuAnswers.push_back(MenuId::mnuZoom);
    Press(2000, 2500, 2);
    EXPECT_EQ(prompts.menusOpened, 1);
    EXPECT_TRUE(control->DoZoom());  // the chosen item ran
    EXPECT_TRUE(events.names.empty());
}

// The event gives the polygon's place in the order of drawing, not the first argument of
// DrawPolygon, then the press in data coordinates: (1600, 2500) is (1.5, 1). The triangle's
// corners lie at (1400, 3000), (2600, 3000) and (1400, 1000), so a press at x 1400 is on its left
// edge, which counts as outside, and the second polygon takes it.
TEST_F(MouseTest, APressInsideAHostPolygonSelectsTheFirstThatHoldsIt) {
    Chart({{0, 9}, {0, 2.9}});  // one point, far from the polygons
    control->DrawPolygon(3, Singles({1, 4, 1}), Singles({0.5, 0.5, 2.5}), 0, -1, 1);
    control->DrawPolygon(4, Singles({0.5, 3, 3, 0.5}), Singles({0.2, 0.2, 3, 3}), 0, -1, 1);
    struct Case {
        const char* what;
        float x, y;
        const char* event;
    } cases[] = {
        {"inside both: the first stored", 1600, 2500, "PolygonSelected 1 1.5 1"},
        {"inside the second only", 2000, 1000, "PolygonSelected 2 2.5 2.5"},
        {"in the triangle's box, outside both", 2500, 1400, "MouseDown 1 0 2500 1400"},
        {"on the triangle's least x, inside the second", 1400, 2500, "PolygonSelected 2 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.names.clear();
        Press(c.x, c.y);
        EXPECT_EQ(events.names, Names{c.event});
    }
    control->ClearGraphics();
    Chart({{0, 9}, {0, 2.9}});
    // The press that hit the first polygon before now finds none and is reported as a plain one.
    Press(1600, 2500);
    EXPECT_EQ(events.names, Names{"MouseDown 1 0 1600 2500"});
}

// After button, shift and position come the region, 0 inside the plot and 1 at its left here, and
// the data coordinates. These go on beyond the plot: x 900 gives (900 - 1000) / 400 = -0.25.
TEST_F(MouseTest, AMoveIsReportedInDataCoordinatesWithItsRegion) {
    site.userMouse(SurfaceId::Picture_graph, "MouseMove", 0, 0, 2000, 2500);
    EXPECT_EQ(events.names, Names{"MouseMove 0 0 2000 2500 0 0 0"});  // nothing drawn yet
    Chart({{0, 2.5, 5}, {0, 1, 2}});
    site.userMouse(SurfaceId::Picture_graph, "MouseMove", 1, 2, 2000, 2500);
    site.userMouse(SurfaceId::UserControl, "MouseMove", 0, 0, 900, 2500);
    EXPECT_EQ(events.names,
              (Names{"MouseMove 1 2 2000 2500 0 2.5 1", "MouseMove 0 0 900 2500 1 -0.25 1"}));
}

// The position (4500, 700) is far from both points, at (2000, 2500) and (3000, 1500), so the press
// selects nothing and is passed on like the rest.
TEST_F(MouseTest, OtherInputIsForwardedOnceFromEitherSurface) {
    Chart({{0, 2.5, 5}, {0, 1, 2}});
    for (SurfaceId s : {SurfaceId::Picture_graph, SurfaceId::UserControl}) {
        events.names.clear();
        site.userMouse(s, "MouseDown", 1, 0, 4500, 700);
        site.userMouse(s, "MouseUp", 1, 0, 4500, 700);
        site.userMouse(s, "Click", 1, 0, 4500, 700);
        site.userMouse(s, "DblClick", 1, 0, 4500, 700);
        site.userKey(s, "KeyDown", 65, 1);
        site.userKey(s, "KeyPress", 97, 0);
        site.userKey(s, "KeyUp", 65, 1);
        EXPECT_EQ(events.names, (Names{"MouseDown 1 0 4500 700", "MouseUp 1 0 4500 700", "Click",
                                       "DblClick", "KeyDown 65 1", "KeyPress 97", "KeyUp 65 1"}));
    }
}

// The handlers are called directly with local variables, because the keys travel by reference and
// the variables then show what comes back to the surface. One key goes through each surface.
TEST_F(MouseTest, WhatTheHostWritesIntoAKeyIsWhatTheSurfaceSees) {
    struct Swallowing : GraphControlEvents {
        void KeyPress(int16_t& KeyAscii) override { KeyAscii = 0; }
        void KeyDown(int16_t& KeyCode, int16_t& Shift) override {
            KeyCode = 13;
            Shift = 0;
        }
    } host;
    control->SetEventSink(&host);
    int16_t ascii = 97, code = 65, shift = 1;
    control->Picture_graph_KeyPress(ascii);
    control->UserControl_KeyDown(code, shift);
    EXPECT_EQ(ascii, 0);
    EXPECT_EQ(code, 13);
    EXPECT_EQ(shift, 0);
    control->SetEventSink(&events);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
