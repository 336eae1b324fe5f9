// Lines, polygons and rectangles as the device receives them: mapped to
// device coordinates, clipped, with the pens, brushes and regions of the call.
#include <gmock/gmock.h>

#include "RenderFixture.h"

namespace DuzezEvivaDiroduv::testing_render {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using DeviceDrawing = RenderFixture;

// Lays the values out as the polygon procedures read them: from element 1, with element 0 left
// unset. The upper bound equals the number of values, so asking for one vertex more runs off the
// array.
SingleArray Vertices(std::initializer_list<float> values) {
    SingleArray a = SingleArray::Dim1(0, static_cast<int32_t>(values.size()));
    int32_t i = 1;
    for (float v : values) a.at(i++) = v;
    return a;
}

TEST_F(DeviceDrawing, MapsDrawingUnitsToTheDevice) {
    struct Case {
        const char* what;
        bool landscape;
        float span, scale, xoff, yoff;
        float x, y;
        int32_t X, Y;
    };
    // Upright, a coordinate is scaled and then offset: 10 * 2 + 100 = 120. In landscape the
    // device's x comes from the span less y, (100 - 30) * 2 = 140, and its y from x, 10 * 2 = 20.
    // Halves round to the even neighbour after scaling: 5 * 0.5 = 2.5 gives 2 and 7 * 0.5 = 3.5
    // gives 4.
    const Case cases[] = {
        {"screen twips", false, 0, 1.0f / 15, 0, 0, 150, 300, 10, 20},
        {"scaled with offsets", false, 0, 2, 100, 50, 10, 30, 120, 110},
        {"landscape", true, 100, 2, 0, 0, 10, 30, 140, 20},
        {"landscape with offsets", true, 100, 2, 100, 100, 10, 30, 240, 120},
        {"halves to even", false, 0, 1, 0, 0, 2.5f, 3.5f, 2, 4},
        {"negative halves to even", false, 0, 1, 0, 0, -2.5f, -3.5f, -2, -4},
        {"halves after scaling", false, 0, 0.5f, 0, 0, 5, 7, 2, 4},
        {"other halves", false, 0, 1, 0, 0, 0.5f, 1.5f, 0, 2},
    };
    for (const Case& c : cases) {
        // The same control serves every case, so each one sets all five mapping fields and nothing
        // carries over from the case before.
        control->dev.DeviceLandscape = c.landscape;
        control->dev.LandscapeSpan = c.span;
        control->dev.DeviceScale = c.scale;
        control->dev.DeviceXOffset = c.xoff;
        control->dev.DeviceYOffset = c.yoff;
        recorder.ClearLog();
        // A line with both ends on one point still issues MoveToEx, which shows the mapped point
        // by itself.
        control->DeviceLine(c.x, c.y, c.x, c.y, 0, 1);
        const auto& move = Last("MoveToEx");
        EXPECT_EQ(move.Int("x"), c.X) << c.what;
        EXPECT_EQ(move.Int("y"), c.Y) << c.what;
    }
}

TEST_F(DeviceDrawing, CoordinateBeyondTheDeviceIsAnOverflowAndLeavesNoObject) {
    // At this scale 10 becomes 10,000,000, which fits a 32-bit integer, while 5000 becomes
    // 5,000,000,000, which does not. In the line and the rectangle below just one coordinate is
    // too large.
    control->dev.DeviceScale = 1e6f;
    auto expectOverflow = [&](auto draw) {
        recorder.ClearLog();
        try {
            draw();
            ADD_FAILURE() << "no overflow raised";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 6);
        }
        // Coordinates must be converted before a pen, region or font is created; otherwise the
        // error would leave the object behind with nobody to delete it.
        EXPECT_THAT(Ops({"CreatePenIndirect", "CreatePolygonRgn", "CreateFontIndirectA"}), IsEmpty());
    };
    expectOverflow([&] { control->DeviceLine(10, 10, 5000, 10, 0, 1); });
    expectOverflow([&] { control->DeviceRectangle(10, 10, 5000, 20, 0, 0); });
    expectOverflow([&] { control->DeviceText(0, 5000, 10, "x"); });
    EXPECT_EQ(control->dev.PenSpec.widthX, 1);
}

TEST_F(DeviceDrawing, LineUsesAPenOfItsOwnAndPutsTheRestingWidthBack) {
    control->DeviceLine(10, 20, 30, 40, 255, 3);
    // The second SelectObject puts the earlier pen back before the deletion, since a GDI object
    // must not be deleted while a device context has it selected.
    EXPECT_THAT(Ops(), ElementsAre("CreatePenIndirect style=0 width=3 colour=255",
                                   "SelectObject object=pen", "MoveToEx x=10 y=20",
                                   "LineTo x=30 y=40", "SelectObject object=pen",
                                   "DeleteObject object=pen"));
    // The next outline is drawn with the resting width again.
    recorder.ClearLog();
    // DeviceRectangle takes no width, so its outline shows the one kept in the control: 1, not the
    // 3 of the line before. The fill colour -1 means no fill.
    control->DeviceRectangle(0, 0, 10, 10, 65280, -1);
    EXPECT_THAT(Ops({"CreatePenIndirect"}), ElementsAre("CreatePenIndirect style=0 width=1 colour=65280"));
}

TEST_F(DeviceDrawing, LinesAreClippedToTheClippingRectangle) {
    control->dev.ClipRect = Quad{0, 0, 200, 0, 100};
    // The line crosses the left edge at x = 0, and that is where the device is told to start.
    control->DeviceLine(-100, 50, 100, 50, 0, 1);
    EXPECT_THAT(Ops({"MoveToEx", "LineTo"}), ElementsAre("MoveToEx x=0 y=50", "LineTo x=100 y=50"));

    recorder.ClearLog();
    control->DeviceLine(-50, 10, -5, 90, 0, 1);
    // A rejected line must not even create a pen.
    EXPECT_THAT(Ops(), IsEmpty());
}

TEST_F(DeviceDrawing, PolygonIsDrawnWholeWhenItsBoxMeetsTheClippingRectangle) {
    control->dev.ClipRect = Quad{0, 0, 200, 0, 100};
    struct Case {
        const char* what;
        SingleArray xs, ys;
        bool drawn;
    };
    // The test is on the bounding box, with edges counted as meeting: a leftmost vertex at x = 200
    // is drawn, one at 201 is not. Each rejected polygon lies wholly beyond a single side.
    const Case cases[] = {
        {"inside", Vertices({10, 50, 30}), Vertices({10, 10, 60}), true},
        {"touches the right edge", Vertices({200, 250, 220}), Vertices({10, 10, 60}), true},
        {"touches the bottom edge", Vertices({10, 50, 30}), Vertices({100, 120, 140}), true},
        {"partly outside", Vertices({-50, 50, 0}), Vertices({-20, 10, 60}), true},
        {"right of it", Vertices({201, 250, 220}), Vertices({10, 10, 60}), false},
        {"above it", Vertices({10, 50, 30}), Vertices({-30, -1, -10}), false},
    };
    for (const Case& c : cases) {
        recorder.ClearLog();
        // Border 0 is a real colour, black; just -1 leaves a part out. With no fill, the outline's
        // Polygon call is what carries the points.
        control->DevicePolygon(3, c.xs, c.ys, 0, -1);
        if (!c.drawn) {
            EXPECT_THAT(Ops(), IsEmpty()) << c.what;
            continue;
        }
        const auto& points = Last("Polygon").Points("points");
        ASSERT_EQ(points.size(), 3u) << c.what;
        // The device's points count from 0 and the vertices from 1. They are compared uncut, so
        // the partly outside polygon keeps its vertex at (-50,-20).
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(points[i].x, c.xs.at(i + 1)) << c.what;
            EXPECT_EQ(points[i].y, c.ys.at(i + 1)) << c.what;
        }
    }
}

TEST_F(DeviceDrawing, OutlineFirstThenFillEachOnlyWhenItsColourIsGiven) {
    const char* outline[] = {"CreatePenIndirect style=0 width=1 colour=255", "SelectObject object=pen",
                             "Polygon points=(10,20)(30,20)(30,40)(10,40)", "SelectObject object=pen",
                             "DeleteObject object=pen"};
    // FillRgn is handed its region and brush directly, so unlike the pen neither is selected into
    // the context, but both still have to be deleted.
    const char* fill[] = {"CreatePolygonRgn points=(10,20)(30,20)(30,40)(10,40) mode=1",
                          "CreateSolidBrush colour=65280",
                          "FillRgn points=(10,20)(30,20)(30,40)(10,40) colour=65280",
                          "DeleteObject object=brush", "DeleteObject object=region"};
    struct Case { int32_t border, fill; bool outlined, filled; };
    const Case cases[] = {
        {255, 65280, true, true}, {-1, 65280, false, true}, {255, -1, true, false}, {-1, -1, false, false}};
    for (const Case& c : cases) {
        recorder.ClearLog();
        control->DeviceRectangle(10, 20, 30, 40, c.border, c.fill);
        // Joining the two sequences in this order also checks that the whole outline, including
        // the deletion of its pen, comes before the fill. With both colours -1 the expected log is
        // empty.
        std::vector<std::string> expected;
        if (c.outlined) expected.insert(expected.end(), std::begin(outline), std::end(outline));
        if (c.filled) expected.insert(expected.end(), std::begin(fill), std::end(fill));
        EXPECT_EQ(Ops(), expected) << "border " << c.border << " fill " << c.fill;
    }
}

TEST_F(DeviceDrawing, PointBufferGrowsForLargerPolygonsOnly) {
    control->DevicePolygon(5, Vertices({1, 2, 3, 4, 5}), Vertices({1, 2, 3, 4, 5}), 0, -1);
    // The smaller polygon reuses the room for five points, so the count stays 5, yet the device
    // must receive three points and not the two left over from the first call.
    control->DevicePolygon(3, Vertices({7, 8, 9}), Vertices({7, 8, 9}), 0, -1);
    EXPECT_EQ(control->dev.PolyPointsAllocated, 5);
    EXPECT_THAT(Last("Polygon").Points("points"),
                ElementsAre(platform::DevicePoint{7, 7}, platform::DevicePoint{8, 8}, platform::DevicePoint{9, 9}));
}

TEST_F(DeviceDrawing, PolygonWithoutTheVerticesItNamesRaisesSubscriptError) {
    try {
        // The arrays end at element 3. Both colours are given, so a late check would already have
        // left outline or fill operations in the log.
        control->DevicePolygon(4, Vertices({1, 2, 3}), Vertices({1, 2, 3}), 0, 0);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 9);
    }
    EXPECT_THAT(Ops(), IsEmpty());
}

TEST_F(DeviceDrawing, NothingReachesAStaleDeviceContext) {
    // No context is registered here under this handle. The three calls must return quietly: an
    // exception would fail the test just as a recorded operation would.
    control->SetDrawDC(0x7ffffff0);
    control->DeviceLine(0, 0, 10, 10, 0, 1);
    control->DeviceRectangle(0, 0, 10, 10, 0, 0);
    control->DeviceText(0, 0, 0, "x");
    EXPECT_THAT(Ops(), IsEmpty());
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_render

namespace DuzezEvivaDiroduv::testing_render {
namespace {

TEST_F(DeviceDrawing, DrawingTargetIsTheSurfaceWithItsDrawingMode) {
    platform::PictureBox& surface = site.Picture(platform::PictureId::Picture_graph);
    EXPECT_EQ(control->TargetDC(), surface.hDC());
    // The mode must reach the surface itself. Two different values are set in turn, so a surface
    // that already happened to be in one of them cannot pass by chance.
    control->SetTargetDrawMode(10);
    EXPECT_EQ(surface.DrawMode(), 10);
    control->SetTargetDrawMode(13);
    EXPECT_EQ(surface.DrawMode(), 13);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_render
