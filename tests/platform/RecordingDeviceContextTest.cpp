/*
 * Checks that the recording device turns each call into a log entry holding the operation's name
 * and its named arguments, in call order. Handles are resolved while logging: an entry holds the
 * kind, points or colour of an object rather than its number, so it can be read after the object
 * is gone. The tests index the log by position, so adding or moving a device call shifts the later
 * indices.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/record/RecordingDeviceContext.h"

using namespace DuzezEvivaDiroduv::platform;

namespace {
// Reduces the log to its operation names, so that a whole sequence can be compared at once.
std::vector<std::string> OpNames(const RecordingDeviceContext& dc) {
    std::vector<std::string> names;
    for (const LoggedOp& op : dc.Log()) names.push_back(op.op);
    return names;
}
// Lists argument names in stored order, which makes that order part of what the tests pin down.
std::vector<std::string> ArgNames(const LoggedOp& op) {
    std::vector<std::string> names;
    for (const auto& arg : op.args) names.push_back(arg.first);
    return names;
}
}  // namespace

// The sequence the control's line and polygon procedures perform.
TEST(RecordingDeviceContext, LogsALineAndAFilledPolygonInOrderWithTheirArguments) {
    RecordingDeviceContext dc;
    GdiHandle pen = dc.CreatePenIndirect(LogPen{0, 2, 0, 0x0000FF});
    GdiHandle old = dc.SelectObject(pen);
    dc.MoveToEx(10, 20);
    dc.LineTo(30, -40);
    // The old pen goes back first, because the table refuses to delete an object that is still
    // selected.
    dc.SelectObject(old);
    dc.DeleteObject(pen);
    DevicePoint square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    dc.Polygon(square, 4);
    GdiHandle rgn = dc.CreatePolygonRgn(square, 4, kAlternate);
    GdiHandle brush = dc.CreateSolidBrush(0x00FF00);
    dc.FillRgn(rgn, brush);

    EXPECT_EQ(OpNames(dc), (std::vector<std::string>{"CreatePenIndirect", "SelectObject", "MoveToEx", "LineTo",
                                                      "SelectObject", "DeleteObject", "Polygon", "CreatePolygonRgn",
                                                      "CreateSolidBrush", "FillRgn"}));
    const auto& log = dc.Log();
    EXPECT_EQ(ArgNames(log[0]), (std::vector<std::string>{"style", "width", "colour"}));
    EXPECT_EQ(log[0].Int("width"), 2);
    EXPECT_EQ(log[0].Int("colour"), 0x0000FF);
    EXPECT_EQ(log[1].Str("object"), "pen");
    EXPECT_EQ(log[2].Int("x"), 10);
    EXPECT_EQ(log[3].Int("y"), -40);
    // The pen's kind is still known in the entry for its own deletion, so it has to be looked up
    // before the slot is freed.
    EXPECT_EQ(log[5].Str("object"), "pen");
    EXPECT_EQ(log[6].Points("points"), std::vector<DevicePoint>(square, square + 4));
    EXPECT_EQ(log[7].Int("mode"), kAlternate);
    // FillRgn was given two handles, yet its entry carries the region's corners and the brush's
    // colour.
    EXPECT_EQ(log[9].Points("points"), std::vector<DevicePoint>(square, square + 4));
    EXPECT_EQ(log[9].Int("colour"), 0x00FF00);
}

TEST(RecordingDeviceContext, LogsFontsTextAndDeviceState) {
    RecordingDeviceContext dc(600);
    LogFont lf;
    lf.height = -37;
    lf.escapement = 900;
    lf.weight = 700;
    lf.outPrecision = 7;
    lf.quality = 2;
    lf.pitchAndFamily = 2;
    lf.SetFace("Arial");
    // This line makes two entries, the creation at index 0 and the selection at index 1.
    dc.SelectObject(dc.CreateFontIndirectA(lf));
    dc.SetTextAlign(kTaBaseline);
    dc.SetBkMode(kTransparent);
    dc.TextOutA(100, 200, "Y axis");
    EXPECT_EQ(dc.GetDeviceCaps(Caps::LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(Caps::LOGPIXELSY), 600);
    dc.SetMapMode(kMmAnisotropic);
    dc.SetWindowExtEx(1000, 800);
    dc.SetViewportExtEx(500, 400);
    dc.SetROP2(Rop::NotXorPen);

    const auto& log = dc.Log();
    // Queries count as well: the two GetDeviceCaps calls take indices 5 and 6, which puts
    // SetMapMode at 7.
    ASSERT_EQ(log.size(), 11u);
    EXPECT_EQ(ArgNames(log[0]),
              (std::vector<std::string>{"height", "width", "escapement", "orientation", "weight", "face", "italic",
                                        "underline", "strikeOut", "charSet", "outPrecision", "clipPrecision",
                                        "quality", "pitchAndFamily"}));
    EXPECT_EQ(log[0].Int("height"), -37);
    EXPECT_EQ(log[0].Int("escapement"), 900);
    EXPECT_EQ(log[0].Int("weight"), 700);
    EXPECT_EQ(log[0].Str("face"), "Arial");
    EXPECT_EQ(log[0].Int("outPrecision"), 7);
    EXPECT_EQ(log[1].Str("object"), "font");
    // The literal 24 is the value of kTaBaseline, set above.
    EXPECT_EQ(log[2].Int("align"), 24);
    EXPECT_EQ(log[3].Int("mode"), kTransparent);
    EXPECT_EQ(log[4].Str("text"), "Y axis");
    EXPECT_EQ(log[4].Int("x"), 100);
    EXPECT_EQ(log[5].Int("index"), Caps::LOGPIXELSX);
    EXPECT_EQ(log[7].op, "SetMapMode");
    EXPECT_EQ(log[8].Int("x"), 1000);
    EXPECT_EQ(log[9].op, "SetViewportExtEx");
    EXPECT_EQ(log[9].Int("y"), 400);
    EXPECT_EQ(log[10].Int("mode"), Rop::NotXorPen);

    dc.ClearLog();
    EXPECT_TRUE(dc.Log().empty());
}

TEST(RecordingDeviceContext, AbsentArgumentsAndStaleObjectsAreReportedNotInvented) {
    RecordingDeviceContext dc;
    dc.LineTo(1, 2);
    // A missing name throws instead of yielding a default, so a mistyped argument name cannot pass
    // as a zero.
    EXPECT_THROW(dc.Log()[0].Int("colour"), std::out_of_range);
    EXPECT_THROW(dc.Log()[0].Str("x"), std::out_of_range);  // present, but not a text
    EXPECT_THROW(dc.Log()[0].Points("points"), std::out_of_range);

    // Neither handle exists, so the call fails but is logged all the same, with no points and
    // colour -1. That colour cannot be confused with black, which is 0.
    EXPECT_FALSE(dc.FillRgn(55, 66));
    EXPECT_EQ(dc.Log()[1].Points("points").size(), 0u);
    EXPECT_EQ(dc.Log()[1].Int("colour"), -1);
    dc.SelectObject(55);
    EXPECT_EQ(dc.Log()[2].Str("object"), "none");
}
