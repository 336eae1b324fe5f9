// The host's overlay graphics: drawn at once, kept in data units, drawn again
// by every drawing of the chart in its scaling of that moment, and never
// stored twice.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "interaction/ChartData.h"
#include "overlay/StreamRecords.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::PictureId;
using platform::ScrollId;
using testdata::Table;
using testdata::PixelColour;
using testdata::Records;
using testdata::Singles;
using testdata::StreamRecord;

// The drawing of the chart itself has no line in this colour, which lets the tests count the
// host's lines by colour.
constexpr int32_t kColour = 0x3366CC;

class OverlayTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Two points, (0,0) and (10,10), so the tests place their shapes by data positions from 0
        // to 10.
        control->RegisterData(Table({{0, 0, 10}, {0, 0, 10}}));
        control->Refresh();
    }

public:
    // Where a data position lies with the geometry of the last drawing.
    float X(double x) const {
        // Reads the geometry at each call, so the same data position gives a new result after a
        // zoom. X and Y are public because the check functions in the table of cases reach them
        // through an OverlayTest reference.
        const PlotGeometry& g = control->geo;
        return static_cast<float>(g.PlotRect[1] + (x - g.TransformedView[1]) * g.XAxisScale);
    }
    float Y(double y) const {
        const PlotGeometry& g = control->geo;
        // Twips grow downwards while data values grow upwards, so the distance is taken off the
        // plot's bottom edge.
        return static_cast<float>(g.PlotRect[4] - (y - g.TransformedView[3]) * g.YAxisScale);
    }

protected:
    std::vector<StreamRecord> Stream() {
        int32_t n = 0;
        // The call fills in n, which Records then needs to decode the stream, so the two stay
        // separate statements.
        const Variant s = control->GraphicsStream(n);
        return Records(s, n);
    }
    // The last record of a kind: overlays are drawn after everything else.
    StreamRecord Last(int32_t kind) {
        const std::vector<StreamRecord> all = Stream();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->kind == kind) return *it;
        // The function returns a value and so cannot use a fatal assertion; it records the failure
        // and hands back an empty record.
        ADD_FAILURE() << "no record of kind " << kind;
        return {};
    }
    int32_t PixelAt(float xTwips, float yTwips) {
        // There are 15 twips to a pixel here, and the result is rounded to the nearest one: 1000
        // twips are 66.67 pixels and give pixel 67.
        return PixelColour(site.pictureBox(PictureId::Picture_graph).image(),
                           static_cast<int>(std::lround(xTwips / 15)),
                           static_cast<int>(std::lround(yTwips / 15)));
    }
};

TEST_F(OverlayTest, AHostLineIsDrawnAtOnceAndFollowsTheZoom) {
    control->DoZoom(true);
    control->Refresh();
    control->DrawLine(2, 5, 8, 5, kColour, 3);
    // The pixel is read before the stream, because reading the stream erases the surface.
    EXPECT_EQ(PixelAt(X(5), Y(5)), kColour);

    StreamRecord line = Last(10);
    EXPECT_FLOAT_EQ(line.F(0), X(2));
    EXPECT_FLOAT_EQ(line.F(2), X(8));
    EXPECT_FLOAT_EQ(line.F(1), Y(5));
    EXPECT_EQ(line.N(4), kColour);
    EXPECT_EQ(line.N(5), 3);

    const float before = line.F(0);
    site.userScroll(ScrollId::HScroll_zoom, 1, true);
    EXPECT_EQ(PixelAt(X(5), Y(5)), kColour);  // drawn again by the zoom's redraw
    line = Last(10);                          // (reading the stream erases the surface)
    // Without this check the next one would also pass if the scroll had moved nothing, since X(2)
    // would then still be the old position.
    EXPECT_NE(line.F(0), before);
    EXPECT_FLOAT_EQ(line.F(0), X(2));
}

TEST_F(OverlayTest, EachCallIsRecordedWithItsOwnFields) {
    struct Case {
        const char* what;
        std::function<void(ControlCore&)> draw;
        int32_t kind;
        std::function<void(const StreamRecord&, const OverlayTest&)> check;
    } cases[] = {
        {"marker", [](ControlCore& c) { c.DrawMarker(5, 6, 3, kColour); }, 11,
         [](const StreamRecord& r, const OverlayTest& t) {
             EXPECT_FLOAT_EQ(r.F(0), t.X(5));
             EXPECT_FLOAT_EQ(r.F(1), t.Y(6));
             EXPECT_EQ(r.N(2), 3);
             EXPECT_EQ(r.N(3), kColour);
         }},
        {"text", [](ControlCore& c) { c.DrawText(30, 4, 7, "peak"); }, 14,
         [](const StreamRecord& r, const OverlayTest& t) {
             EXPECT_FLOAT_EQ(r.F(0), 30);
             EXPECT_FLOAT_EQ(r.F(1), t.X(4));
             EXPECT_FLOAT_EQ(r.F(2), t.Y(7));
             EXPECT_EQ(CStr(r.fields.at(3)), "peak");
         }},
        {"rectangle, as a four-corner polygon",
         [](ControlCore& c) { c.DrawRectangle(2, 3, 4, 5, kColour, 255, 5); }, 12,
         [](const StreamRecord& r, const OverlayTest& t) {
             EXPECT_EQ(r.N(0), 4);
             const SingleArray& xs = r.fields.at(1).Singles();
             const SingleArray& ys = r.fields.at(2).Singles();
             // The arrays count from 1. The corners run from (2,3) to x = 4 along the first side,
             // and the third corner has reached y = 5.
             EXPECT_FLOAT_EQ(xs.at(1), t.X(2));
             EXPECT_FLOAT_EQ(xs.at(2), t.X(4));
             EXPECT_FLOAT_EQ(ys.at(3), t.Y(5));
             EXPECT_EQ(r.N(3), kColour);
             EXPECT_EQ(r.N(4), 255);
             EXPECT_EQ(r.N(5), 5);
         }},
        {"polygon",
         [](ControlCore& c) {
             c.DrawPolygon(3, Singles({1, 9, 5}), Singles({1, 1, 9}), kColour, -1, 2);
         },
         12,
         [](const StreamRecord& r, const OverlayTest& t) {
             EXPECT_EQ(r.N(0), 3);
             EXPECT_FLOAT_EQ(r.fields.at(2).Singles().at(3), t.Y(9));
             // A fill of -1 arrives in the record unchanged, between the outline colour and the
             // width.
             EXPECT_EQ(r.N(4), -1);
             EXPECT_EQ(r.N(5), 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the list first, so that no overlay of an earlier case can be taken for this
        // one's record.
        control->ClearGraphics();
        c.draw(*control);
        c.check(Last(c.kind), *this);
        // The cases draw with widths such as 3 and 5, and the pen must be back at its default
        // afterwards or later drawing would inherit them.
        EXPECT_EQ(control->dev.PenSpec.widthX, control->dev.DefaultPenWidth);
    }
}

TEST_F(OverlayTest, DrawingsReplayTheListWithoutAddingToIt) {
    for (int i = 0; i < 40; ++i) control->DrawLine(1, 0.2f * i, 9, 0.2f * i, kColour, 1);
    // A line takes 7 elements in the list, so 40 lines make 280.
    EXPECT_EQ(control->ovl.OverlayCount, 280);
    EXPECT_GE(control->ovl.OverlayCapacity, 280);
    control->Refresh();
    // A second replay on top of the one in Refresh: if replaying stored its shapes again, the
    // count would rise above 280.
    control->DrawGraphics();
    EXPECT_EQ(control->ovl.OverlayCount, 280);
    int lines = 0;
    // The chart draws lines of kind 10 as well, so the colour has to match too.
    for (const StreamRecord& r : Stream()) lines += r.kind == 10 && r.N(4) == kColour;
    EXPECT_EQ(lines, 40);

    control->ClearGraphics();
    control->Refresh();
    lines = 0;
    for (const StreamRecord& r : Stream()) lines += r.kind == 10 && r.N(4) == kColour;
    EXPECT_EQ(lines, 0);
}

TEST_F(OverlayTest, PolygonsOfMoreThanOneCornerAreKeptForTheMouse) {
    // A polygon with one corner is dropped without an error, and neither list grows.
    control->DrawPolygon(1, Singles({1}), Singles({1}), kColour, -1, 1);
    EXPECT_EQ(control->ovl.PolygonCount, 0);
    EXPECT_EQ(control->ovl.OverlayCount, 0);
    control->DrawPolygon(3, Singles({1, 9, 5}), Singles({1, 1, 9}), kColour, -1, 1);
    EXPECT_EQ(control->ovl.PolygonCount, 1);
    EXPECT_EQ(control->ovl.OverlayCount, 7);
    EXPECT_EQ(control->ovl.PolygonList.at(1).num_corn, 3);
}

TEST_F(OverlayTest, ListsGrowInTheirStepsAndTheHostsClearForgetsThem) {
    EXPECT_EQ(control->ovl.OverlayCapacity, 64);
    EXPECT_EQ(control->ovl.PolygonCapacity, 64);
    for (int i = 0; i < 10; ++i) control->DrawLine(1, i, 9, i, kColour, 1);  // 70 elements
    // The 70 elements do not fit into 64, so the list grows by one step of 256 to 320.
    EXPECT_EQ(control->ovl.OverlayCapacity, 64 + 256);
    for (int i = 0; i < 65; ++i)
        control->DrawPolygon(3, Singles({1, 2, 1}), Singles({1, 1, 2}), kColour, -1, 1);
    EXPECT_EQ(control->ovl.PolygonCount, 65);
    // The 65th polygon is the first that does not fit, and this list grows by 64 to 128. Its
    // elements also join the shared list: 70 + 455 = 525.
    EXPECT_EQ(control->ovl.PolygonCapacity, 64 + 64);
    EXPECT_EQ(control->ovl.OverlayCount, 70 + 65 * 7);

    control->Clear();
    EXPECT_EQ(control->ovl.OverlayCount, 0);
    EXPECT_EQ(control->ovl.PolygonCount, 0);
    EXPECT_EQ(control->ovl.PolygonCapacity, 128);  // lists never shrink
}

TEST_F(OverlayTest, WhileNoChartIsDrawnACallIsDrawnButNotKept) {
    // As after a drawing that ended with an error.
    control->ovl.ChartDrawn = false;
    // The flag set above decides about storing alone: the line still shows on the surface, but the
    // list stays empty.
    control->DrawLine(2, 5, 8, 5, kColour, 3);
    EXPECT_EQ(PixelAt(X(5), Y(5)), kColour);
    EXPECT_EQ(control->ovl.OverlayCount, 0);
}

TEST_F(OverlayTest, TheReplayClipsLinesAndDropsShapesOutsideThePlot) {
    control->DrawLine(5, 5, 15, 5, kColour, 1);  // runs out of the right edge
    EXPECT_FLOAT_EQ(Last(10).F(2), control->geo.PlotRect[2]);

    const int32_t outsideFill = 0x00AA00, insideFill = 0x0000AA;
    // The rectangle lies wholly beyond the data's right end at 10, from 10.2 to 10.5, and is
    // sampled at its middle, 10.35.
    control->DrawRectangle(10.2f, 4, 10.5f, 6, -1, outsideFill, 1);  // right of the plot
    control->DrawRectangle(4, 4, 6, 6, -1, insideFill, 1);
    // Redraws the chart so that the pixels below come from the replay of the list and not from the
    // first drawing of each shape.
    control->Refresh();
    EXPECT_NE(PixelAt(X(10.35), Y(5)), outsideFill);
    // The inner rectangle proves that the replay ran; without it, the missing outer one would say
    // nothing.
    EXPECT_EQ(PixelAt(X(5), Y(5)), insideFill);
}

TEST_F(OverlayTest, ABadCallRaisesBeforeAnythingIsStored) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(ControlCore&)> call;
        int32_t error;
    } cases[] = {
        {"fewer vertices than np",
         [](ControlCore& c) {
             c.DrawPolygon(3, Singles({1, 2}), Singles({1, 2}), 0, -1, 1);
         },
         9},
        {"a huge np",
         [](ControlCore& c) {
             c.DrawPolygon(2000000000, Singles({1, 2}), Singles({1, 2}), 0, -1, 1);
         },
         9},
        {"unequal arrays",
         [](ControlCore& c) {
             c.DrawPolygon(4, Singles({1, 2, 3, 4}), Singles({1, 2, 3}), 0, -1, 1);
         },
         9},
        {"an infinite end", [inf](ControlCore& c) { c.DrawLine(inf, 1, 2, 2, 0, 1); }, 6},
        {"beyond the Single range once scaled",
         [](ControlCore& c) { c.DrawMarker(3e38f, 1, 1, 0); }, 6},
    };
    // One valid line puts 7 elements in the list, so the count after each bad call shows both that
    // nothing was added and that nothing was lost.
    control->DrawLine(1, 1, 2, 2, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Caught by hand because the error's number matters: arrays that do not match np give 9,
        // coordinates that cannot be represented give 6. The marker at 3e38 still fits a Single as
        // an argument and overflows when scaled.
        try {
            c.call(*control);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.error);
        }
        EXPECT_EQ(control->ovl.OverlayCount, 7);
        EXPECT_EQ(control->ovl.PolygonCount, 0);
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
