// Replaying a graphics stream on a device context of the host: where the
// records land at a scale, offset and landscape turn, what is left of the
// control afterwards, and how malformed streams are survived.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "interaction/ChartData.h"
#include "overlay/StreamRecords.h"
#include "platform/record/RecordingDeviceContext.h"
#include "support/ControlFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::DeviceContextRegistry;
using platform::DevicePoint;
using platform::LoggedOp;
using platform::RecordingDeviceContext;
using testdata::Table;
using testdata::HostStream;
using testdata::Singles;

// Streams built by hand are drawn by the control on a recording device, and the logged calls are
// compared with the pixels they should hit. Line gives one record's elements, Stream joins records
// into a Variant array, Elements supplies the count and Replay passes both to DrawGraphicsStream;
// Ops and LineEnds then read the device's log. One control and one device serve a whole test, so
// loops that check calls clear the log for each case. Coordinates are twips at 15 to the pixel:
// 150 is pixel 10 and 300 is pixel 20.
Variant I2(int16_t v) { return Variant::Integer(v); }
Variant I4(int32_t v) { return Variant::Long(v); }
Variant R4(float v) { return Variant::Single(v); }

// The elements of one line record, kind included.
std::vector<Variant> Line(float x1, float y1, float x2, float y2, int32_t colour = 0,
                          int32_t width = 1) {
    // Seven elements make a line: the kind, four coordinates, the colour and the width. The counts
    // 7 and 14 in the tests below rest on this length.
    return {I2(10), R4(x1), R4(y1), R4(x2), R4(y2), I4(colour), I4(width)};
}

Variant Stream(std::initializer_list<std::vector<Variant>> records) {
    // Records are laid end to end without a separator, so a reader finds the next kind only by
    // knowing the length of the record before it.
    std::vector<Variant> all;
    for (const auto& r : records) all.insert(all.end(), r.begin(), r.end());
    // Element 0 stays empty and the records start at 1: two lines fill elements 1 to 14 of an
    // array whose upper bound is 14.
    VariantArray a = VariantArray::Dim1(0, static_cast<int32_t>(all.size()));
    for (size_t i = 0; i < all.size(); ++i) a.at(static_cast<int32_t>(i) + 1) = all[i];
    return Variant(a);
}

// The upper bound is also the number of elements in use, because element 0 is not one of them. The
// Variant has to hold an array.
int32_t Elements(const Variant& s) { return s.Array().UBound(); }

class StreamReplayTest : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        control->RegisterData(Table({{0, 0, 10}, {0, 0, 10}}));
        control->Refresh();  // the screen's 15 twips per pixel
        // The device gets its handle after the Refresh, so that first drawing cannot end up in its
        // log.
        hdc = DeviceContextRegistry::RegisterHost(&device);
    }
    void TearDown() override {
        // The handle is withdrawn while the device still exists; as a member it lives until the
        // fixture is destroyed.
        DeviceContextRegistry::Unregister(hdc);
        ControlFixture::TearDown();
    }
    void Replay(const Variant& s, int32_t n, bool landscape = false, float scale = 1,
                float xoff = 0, float yoff = 0, float ysize = 3000) {
        // The page is 4560 by 3000 twips unless a test says otherwise. Its height matters for the
        // landscape turn: 3000 twips are 200 pixels, and y is measured back from there.
        control->DrawGraphicsStream(hdc, n, s, landscape, 4560, ysize, scale, xoff, yoff);
    }
    std::vector<const LoggedOp*> Ops(const std::string& name) const {
        // The result points into the log instead of copying it, so use it before the log is
        // cleared or another replay adds to it.
        std::vector<const LoggedOp*> out;
        for (const LoggedOp& op : device.Log())
            if (op.op == name) out.push_back(&op);
        return out;
    }
    std::vector<DevicePoint> LineEnds() const {
        std::vector<DevicePoint> out;
        // Each line leaves two points, its start from MoveToEx and its end from LineTo, in drawing
        // order. Polygons do not show up here and are looked for with Ops.
        for (const LoggedOp& op : device.Log())
            if (op.op == "MoveToEx" || op.op == "LineTo")
                out.push_back(
                    {static_cast<int32_t>(op.Int("x")), static_cast<int32_t>(op.Int("y"))});
        return out;
    }

    RecordingDeviceContext device;
    platform::DcHandle hdc = 0;
};

// The line runs from pixel (10, 20) to (100, 20). Scale 2 with offsets 5 and 7 gives 10 * 2 + 5 =
// 25, 20 * 2 + 7 = 47 and 100 * 2 + 5 = 205. In landscape the old y is taken from the page height,
// 200 - 20 = 180, and becomes x, while the old x becomes y.
TEST_F(StreamReplayTest, RecordsLandAtTheHostsScaleOffsetAndTurn) {
    struct Case {
        const char* what;
        bool landscape;
        float scale, xoff, yoff;
        std::vector<DevicePoint> ends;
    } cases[] = {
        {"as recorded", false, 1, 0, 0, {{10, 20}, {100, 20}}},
        {"twice as large, offset", false, 2, 5, 7, {{25, 47}, {205, 47}}},
        {"landscape", true, 1, 0, 0, {{180, 10}, {180, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.ClearLog();
        const Variant s = Stream({Line(150, 300, 1500, 300)});
        Replay(s, Elements(s), c.landscape, c.scale, c.xoff, c.yoff);
        EXPECT_EQ(LineEnds(), c.ends);
    }
}

TEST_F(StreamReplayTest, NothingHappensWithoutAContextOrAnElement) {
    const Variant s = Stream({Line(150, 300, 1500, 300)});
    const int32_t capacity = control->stream.StreamCapacity;
    Replay(s, 0);
    // Seven is the right count for this one line, so the zero handle alone is the reason that
    // nothing is drawn.
    control->DrawGraphicsStream(0, 7, s, false, 4560, 3000, 1, 0, 0);
    EXPECT_TRUE(device.Log().empty());
    // A refused call must leave the recorder's capacity alone too, unlike a replay that goes
    // ahead.
    EXPECT_EQ(control->stream.StreamCapacity, capacity);
}

TEST_F(StreamReplayTest, TheControlsMappingIsPutBackAndItsChartStillDraws) {
    const DeviceMapping before = control->dev;
    int32_t n = 0;
    const Variant own = control->GraphicsStream(n);
    // This stream sets a clip rectangle and is replayed with a turn, a scale and offsets of its
    // own, so a part of the mapping that is not restored shows up in the comparisons below.
    const Variant s =
        Stream({{I2(1), R4(0), R4(1500), R4(0), R4(1500)}, Line(-150, 300, 150, 300)});
    Replay(s, Elements(s), true, 3, 11, 13);
    EXPECT_EQ(control->dev.DeviceScale, before.DeviceScale);
    EXPECT_EQ(control->dev.DeviceXOffset, before.DeviceXOffset);
    EXPECT_EQ(control->dev.DeviceYOffset, before.DeviceYOffset);
    EXPECT_EQ(control->dev.DeviceLandscape, before.DeviceLandscape);
    EXPECT_EQ(control->dev.ClipRect, before.ClipRect);
    EXPECT_EQ(control->dev.DrawDC, before.DrawDC);
    EXPECT_TRUE(control->ovl.ChartDrawn);

    // The recorder starts afresh and gives the same chart as before.
    int32_t again = 0;
    EXPECT_EQ(control->GraphicsStream(again), own);
    EXPECT_EQ(again, n);
}

TEST_F(StreamReplayTest, CapacityIsTheHostsCountAndTheNextRecordingStartsAfresh) {
    int32_t n = 0;
    const Variant own = control->GraphicsStream(n);
    const Variant s = Stream({Line(150, 300, 1500, 300), Line(150, 600, 1500, 600)});
    // 7 covers the first line only, 14 the whole stream, and INT_MAX reaches far past its end. The
    // capacity takes the number as given, even where the stream is shorter.
    for (int32_t numgraphics : {7, Elements(s), INT_MAX}) {
        SCOPED_TRACE(numgraphics);
        Replay(s, numgraphics);
        EXPECT_EQ(control->stream.StreamCapacity, numgraphics);
        EXPECT_EQ(control->stream.StreamCount, 0);
        int32_t again = 0;
        EXPECT_EQ(control->GraphicsStream(again), own);
        EXPECT_EQ(again, n);
        // Recording again replaces the host's number with the count of the control's own stream,
        // so a capacity of INT_MAX does not linger.
        EXPECT_EQ(control->stream.StreamCapacity, n);
    }
}

TEST_F(StreamReplayTest, ScalesBeyondAnyDeviceAreRefusedAndFontsStayWithinAPage) {
    const Variant s = Stream({Line(150, 300, 1500, 300), {I2(14), R4(0), R4(150), R4(300), Variant("big")}});
    // 65 is just above the largest scale that is accepted, 64. NaN needs its own case because
    // every ordered comparison with it is false, so a test for "too large" or "too small" alone
    // would let it through.
    for (float scale : {65.0f, -1e6f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        device.ClearLog();
        Replay(s, Elements(s), false, scale);
        EXPECT_TRUE(device.Log().empty());
    }
    // At the largest scale a text of a huge font is drawn at a page's height.
    platform::FontObject huge = *control->TitleFont();
    huge.Size = 2000;
    control->TitleFont(platform::MakeFont(huge));
    device.ClearLog();
    Replay(s, Elements(s), false, 64);
    // At 64 the line is still drawn in full: 10 * 64 = 640, 20 * 64 = 1280 and 100 * 64 = 6400.
    EXPECT_EQ(LineEnds(), (std::vector<DevicePoint>{{640, 1280}, {6400, 1280}}));
    const auto fonts = Ops("CreateFontIndirectA");
    ASSERT_EQ(fonts.size(), 1u);
    // 2000 points are 40000 twips or about 2667 pixels, which 64 times enlarged would be about
    // 170667; the height stops at 16384. The minus sign is GDI's way of giving a character height
    // instead of a cell height.
    EXPECT_EQ(fonts[0]->Int("height"), -16384);
    EXPECT_EQ(Ops("TextOutA").size(), 1u);
}

// A vertex array handed back as Variants whose upper bound is the largest
// Long: reading it must end (its vertices are not 1..np, so nothing is drawn).
TEST_F(StreamReplayTest, VertexArraysEndingAtTheLargestLongAreReadToTheirEnd) {
    VariantArray xs = VariantArray::Dim1(INT32_MAX - 2, INT32_MAX);
    // The counter is 64 bits wide because a 32-bit one could not step past INT32_MAX, and the loop
    // would have no defined end.
    for (int64_t i = INT32_MAX - 2; i <= INT32_MAX; ++i) xs.at(static_cast<int32_t>(i)) = Variant(150.0);
    // The record claims 3 vertices and each array has 3 elements, but not at the indexes 1 to 3.
    // The line after it shows that the replay goes on with the next record.
    const Variant s = Stream({{I2(12), I4(3), Variant(xs), Variant(xs), I4(0), I4(-1), I4(1)},
                              Line(150, 300, 1500, 300)});
    Replay(s, Elements(s));
    EXPECT_TRUE(Ops("Polygon").empty());
    EXPECT_EQ(LineEnds(), (std::vector<DevicePoint>{{10, 20}, {100, 20}}));
}

TEST_F(StreamReplayTest, ClippingIsTheStreamsOwnFromItsFirstClipRecord) {
    // The first line comes before the clip record and keeps its far end, -50000 / 15 = -3333. The
    // second starts at -10 pixels and is cut at the clip's edge, 0.
    const Variant s = Stream({Line(-50000, 300, 150, 300),
                              {I2(1), R4(0), R4(1500), R4(0), R4(1500)},
                              Line(-150, 300, 150, 300)});
    Replay(s, Elements(s));
    EXPECT_EQ(LineEnds(), (std::vector<DevicePoint>{{-3333, 20}, {10, 20}, {0, 20}, {10, 20}}));
}

TEST_F(StreamReplayTest, ARectangleRecordIsDrawnWithItsOwnOutlineWidth) {
    // The corners are pixels (10, 10) and (20, 30), drawn as a polygon of four points. The last
    // field, 4, is the outline width.
    const Variant s =
        Stream({{I2(13), R4(150), R4(150), R4(300), R4(450), I4(255), I4(-1), I4(4)}});
    Replay(s, Elements(s));
    const auto pens = Ops("CreatePenIndirect");
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0]->Int("width"), 4);
    const auto polygons = Ops("Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->Points("points"),
              (std::vector<DevicePoint>{{10, 10}, {20, 10}, {20, 30}, {10, 30}}));
    // The record's width must not stay behind in the control's pen, or later drawing would use it.
    EXPECT_EQ(control->dev.PenSpec.widthX, control->dev.DefaultPenWidth);
}

TEST_F(StreamReplayTest, AChartsOwnStreamReplaysEveryLineAndText) {
    control->Title("Replayed");
    control->DrawText(0, 5, 5, "overlay");
    int32_t n = 0;
    const Variant s = control->GraphicsStream(n);
    size_t lines = 0, texts = 0;
    // Records throws on a kind whose length it does not know, so a new kind of record in the
    // control's stream fails here until it is added there.
    for (const testdata::StreamRecord& r : testdata::Records(s, n)) {
        lines += r.kind == 10;
        texts += r.kind == 14;
    }
    // Without a line in the stream, the comparison of counts below could pass as 0 against 0.
    ASSERT_GT(lines, 0u);
    Replay(s, n);
    EXPECT_EQ(Ops("LineTo").size(), lines);
    EXPECT_EQ(Ops("TextOutA").size(), texts);
    // DrawText was called after the chart was drawn, so its text must also come last in the
    // replay.
    EXPECT_EQ(Ops("TextOutA").back()->Str("text"), "overlay");
}

TEST_F(StreamReplayTest, MalformedStreamsAreSurvived) {
    const std::vector<Variant> a = Line(150, 300, 1500, 300);
    // Its x1 is text. The valid line replayed before it left 150 there, so this one starts at
    // pixel 10 too, with its own y of 600 / 15 = 40.
    const std::vector<Variant> badField = {I2(10),  Variant("left"), R4(600), R4(1500),
                                           R4(600), I4(0),           I4(1)};
    // It claims a million vertices with three in each array. No polygon may be drawn, and the
    // record after it must still be reached.
    const std::vector<Variant> lyingPolygon = {
        I2(12), I4(1000000), Variant(Singles({1, 2, 3})), Variant(Singles({1, 2, 3})), I4(0),
        I4(-1), I4(1)};
    VariantArray grid = VariantArray::Dim2(0, 2, 0, 7);
    struct Case {
        const char* what;
        Variant stream;
        int32_t numgraphics;  // -1: the stream's own element count
        std::vector<DevicePoint> ends;
        size_t polygons;
    } cases[] = {
        {"an unknown kind ends the replay", Stream({a, {I2(99)}, a}), -1, {{10, 20}, {100, 20}}, 0},
        {"a kind that is no number ends it", Stream({{Variant("ten")}, a}), -1, {}, 0},
        {"numgraphics beyond the stream", Stream({a}), INT_MAX, {{10, 20}, {100, 20}}, 0},
        {"a record cut off by the end",
         Stream({a, {I2(10), R4(1), R4(2)}}),
         -1,
         {{10, 20}, {100, 20}},
         0},
        {"a field that cannot be read keeps its last value",
         Stream({a, badField}),
         -1,
         {{10, 20}, {100, 20}, {10, 40}, {100, 40}},
         0},
        {"a polygon claiming more vertices than it has",
         Stream({lyingPolygon, a}),
         -1,
         {{10, 20}, {100, 20}},
         0},
        {"not an array", Variant("stream"), INT_MAX, {}, 0},
        {"a two-dimensional array", Variant(grid), 7, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.ClearLog();
        // Elements needs an array, so the case with a plain string has to bring its own count.
        const int32_t n = c.numgraphics < 0 ? Elements(c.stream) : c.numgraphics;
        EXPECT_NO_THROW(Replay(c.stream, n));
        EXPECT_EQ(LineEnds(), c.ends);
        EXPECT_EQ(Ops("Polygon").size(), c.polygons);
        EXPECT_TRUE(control->ovl.ChartDrawn);
        // However early a replay stops, it must leave the chart marked as drawn and the recorder
        // empty. The cases share one control, so a leftover would also reach the next case.
        EXPECT_EQ(control->stream.StreamCount, 0);
    }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
