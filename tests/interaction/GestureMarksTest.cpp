// What the mouse and key gestures leave on the surface and tell the host:
// the box and the hover mark come and go without touching the chart's
// pixels, the hovered point is reported with its values, and a host that
// takes a key for itself keeps the control from acting on it.
#include <gtest/gtest.h>

#include "ChartData.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::PictureId;
using platform::SurfaceId;

class GestureMarks : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        control->RegisterData(testdata::Table({{1, 0, 1, 2, 3, 4}, {0, 10, 30, 20, 40, 25}}));
        control->ChartType(ChartTypes::Line);
        control->Refresh();
    }
    const QImage& Image() { return site.pictureBox(PictureId::Picture_graph).image(); }
    // Drawing units of point j (1-based) of the series.
    std::pair<float, float> At(int j) {
        const auto& g = control->geo;
        const double x = control->store.XData.at(1, j), y = control->store.YData.at(1, j);
        return {static_cast<float>(g.PlotRect[1] + (x - g.TransformedView[1]) * g.XAxisScale),
                static_cast<float>(g.PlotRect[4] - (y - g.TransformedView[3]) * g.YAxisScale)};
    }
    void Mouse(const char* event, int16_t button, float x, float y, int16_t shift = 0) {
        site.userMouse(SurfaceId::Picture_graph, event, button, shift, x, y);
    }
};

TEST_F(GestureMarks, TheBoxComesAndGoesWithoutTouchingTheChart) {
    control->MouseZoom(true);
    const auto [x1, y1] = At(2);
    const auto [x2, y2] = At(4);
    Mouse("MouseDown", 1, x1, y1);  // selects point 2, as a press always did
    const QImage before = Image().copy();
    Mouse("MouseMove", 1, (x1 + x2) / 2, (y1 + y2) / 2);
    EXPECT_NE(Image(), before) << "the box is drawn";
    Mouse("MouseMove", 1, x2, y2);
    int16_t escape = 27, none = 0;
    site.userKey(SurfaceId::Picture_graph, "KeyDown", escape, none);
    EXPECT_EQ(Image(), before) << "Escape takes the box away and leaves the chart as it was";
    Mouse("MouseUp", 1, x2, y2);
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), std::string("ZoomChanged")), 0)
        << "a dropped box zooms nothing";
}

TEST_F(GestureMarks, TheHoveredPointIsMarkedAndReportedWithItsValues) {
    control->HoverReadout(true);
    const QImage before = Image().copy();
    const auto [x, y] = At(3);
    Mouse("MouseMove", 0, x + 20, y - 20);
    EXPECT_NE(Image(), before) << "marked";
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), std::string("PointHovered 1 1 3 2 20")), 1);
    const size_t reports = events.names.size();
    Mouse("MouseMove", 0, x + 25, y - 25);
    EXPECT_EQ(std::count_if(events.names.begin() + static_cast<long>(reports), events.names.end(),
                            [](const std::string& e) { return e.rfind("PointHovered", 0) == 0; }),
              0)
        << "the same point is reported once";
    const auto [fx, fy] = At(1);
    Mouse("MouseMove", 0, (fx + x) / 2, fy + 2000);  // far from every point
    EXPECT_EQ(Image(), before) << "the mark goes when the mouse leaves the point";

    control->HoverReadout(false);
    events.names.clear();
    Mouse("MouseMove", 0, x, y);
    EXPECT_EQ(Image(), before);
    for (const std::string& e : events.names) EXPECT_NE(e.rfind("PointHovered", 0), 0u);
}

// The host's KeyDown comes first: a KeyCode it sets to 0 keeps the key from the control.
struct KeyTaker : RecordedEvents {
    void KeyDown(int16_t& KeyCode, int16_t& Shift) override {
        RecordedEvents::KeyDown(KeyCode, Shift);
        if (KeyCode == 39) KeyCode = 0;
    }
};

TEST_F(GestureMarks, AHostThatTakesAKeyKeepsItFromTheControl) {
    control->MouseZoom(true);
    KeyTaker taker;
    control->SetEventSink(&taker);
    const float before = control->XAxisMin();
    int16_t right = 39, left = 37, none = 0;
    site.userKey(SurfaceId::Picture_graph, "KeyDown", right, none);
    EXPECT_EQ(control->XAxisMin(), before) << "taken by the host";
    site.userKey(SurfaceId::Picture_graph, "KeyDown", left, none);
    EXPECT_LT(control->XAxisMin(), before) << "Left pans";
    control->SetEventSink(&events);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
