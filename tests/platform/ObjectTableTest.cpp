/*
 * Exercises the handle table behind DeviceContextBase: pens, brushes, fonts and regions are
 * created, selected, read back and deleted by number, and the drawing-state setters are driven
 * with good and bad values. ProbeDevice stubs the drawing calls and makes the lookups public, so a
 * test can see what a handle resolves to. Each test builds its own device and so starts with the
 * stock objects selected. A zero handle or zero previous value means refusal in most of these
 * calls.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DuzezEvivaDiroduv/platform/DeviceContextBase.h"

using namespace DuzezEvivaDiroduv::platform;

namespace {
// Shows the selection the drawing code of a device would read.
class ProbeDevice : public DeviceContextBase {
public:
    int32_t GetDeviceCaps(int32_t) override { return 0; }
    bool LineTo(int32_t, int32_t) override { return true; }
    bool Polygon(const DevicePoint*, int32_t) override { return true; }
    bool FillRgn(GdiHandle, GdiHandle) override { return true; }
    bool TextOutA(int32_t, int32_t, const std::string&) override { return true; }
    using DeviceContextBase::Object;
    using DeviceContextBase::SelectedFont;
    using DeviceContextBase::SelectedPen;
};

LogPen Pen(int32_t colour, int32_t width = 1) { return LogPen{0, width, 0, colour}; }
}  // namespace

TEST(ObjectTable, SelectingReturnsTheDisplacedObjectSoItCanBePutBack) {
    ProbeDevice dc;
    GdiHandle red = dc.CreatePenIndirect(Pen(0x0000FF, 3));
    LogFont lf;
    lf.height = -20;
    lf.SetFace("Courier New");
    GdiHandle font = dc.CreateFontIndirectA(lf);
    GdiHandle brush = dc.CreateSolidBrush(0x00FF00);

    EXPECT_EQ(dc.SelectObject(red), 1);  // the stock pen
    EXPECT_EQ(dc.SelectedPen(), Pen(0x0000FF, 3));
    EXPECT_EQ(dc.SelectObject(font), 2);  // the stock font
    EXPECT_EQ(dc.SelectedFont().Face(), "Courier New");
    EXPECT_EQ(dc.SelectedFont().height, -20);
    // The stock brush's number is kept rather than written as a literal, since it is needed below
    // to put the brush back. It must not be 0, which is the answer for a refused selection.
    GdiHandle stockBrush = dc.SelectObject(brush);
    EXPECT_NE(stockBrush, 0);
    EXPECT_EQ(dc.Object(stockBrush)->brushColour, 0xFFFFFF);

    // Pen, font and brush are selected independently: each call hands back the object of its own
    // kind, though the other kinds were changed in between.
    EXPECT_EQ(dc.SelectObject(1), red);
    EXPECT_EQ(dc.SelectObject(2), font);
    EXPECT_EQ(dc.SelectObject(stockBrush), brush);
    EXPECT_EQ(dc.SelectedPen(), LogPen{});  // black, one unit, solid
}

TEST(ObjectTable, DeletedHandlesGoStaleAndTheirSlotsAreReused) {
    ProbeDevice dc;
    GdiHandle a = dc.CreatePenIndirect(Pen(1));
    GdiHandle b = dc.CreateSolidBrush(2);
    EXPECT_NE(a, b);
    EXPECT_TRUE(dc.DeleteObject(a));
    EXPECT_FALSE(dc.DeleteObject(a));
    EXPECT_EQ(dc.SelectObject(a), 0);
    EXPECT_EQ(dc.Object(a), nullptr);

    GdiHandle c = dc.CreateSolidBrush(7);
    // The freed slot goes to the next object created, even one of another kind, so an old copy of
    // a pen's handle can come to name a brush. Callers must drop a handle once they delete it.
    EXPECT_EQ(c, a);
    EXPECT_EQ(dc.Object(c)->kind, GdiKind::Brush);
    EXPECT_EQ(dc.Object(b)->brushColour, 2);
}

TEST(ObjectTable, ObjectsInUseAndStockObjectsSurviveDeletion) {
    ProbeDevice dc;
    GdiHandle pen = dc.CreatePenIndirect(Pen(0x123456));
    dc.SelectObject(pen);
    // A selected object refuses deletion and stays readable; it can go only after another pen has
    // taken its place.
    EXPECT_FALSE(dc.DeleteObject(pen));
    EXPECT_EQ(dc.SelectedPen().colour, 0x123456);
    dc.SelectObject(1);
    EXPECT_TRUE(dc.DeleteObject(pen));

    // The results are not checked here. What matters is that handles 1 and 2 are still the current
    // pen and font when new ones displace them.
    dc.DeleteObject(1);
    dc.DeleteObject(2);
    EXPECT_EQ(dc.SelectObject(dc.CreatePenIndirect(Pen(5))), 1);
    EXPECT_EQ(dc.SelectObject(dc.CreateFontIndirectA(LogFont{})), 2);
}

TEST(ObjectTable, UnknownHandlesAndBadRegionsAreRefused) {
    ProbeDevice dc;
    for (GdiHandle h : {0, -1, 99, INT32_MAX}) {
        EXPECT_EQ(dc.SelectObject(h), 0) << h;
        EXPECT_FALSE(dc.DeleteObject(h)) << h;
    }
    DevicePoint tri[] = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_EQ(dc.CreatePolygonRgn(nullptr, 3, kAlternate), 0);
    EXPECT_EQ(dc.CreatePolygonRgn(tri, 0, kAlternate), 0);
    EXPECT_EQ(dc.CreatePolygonRgn(tri, 3, 9), 0);
    GdiHandle rgn = dc.CreatePolygonRgn(tri, 3, kAlternate);
    ASSERT_NE(rgn, 0);
    EXPECT_EQ(dc.Object(rgn)->regionPoints, std::vector<DevicePoint>(tri, tri + 3));
}

TEST(ObjectTable, SettersAnswerThePreviousValueAndRejectNonsense) {
    ProbeDevice dc;
    EXPECT_EQ(dc.SetBkMode(kTransparent), kOpaque);
    EXPECT_EQ(dc.SetBkMode(5), 0);
    // Answering kTransparent shows that the refused 5 left the mode untouched; SetROP2 is checked
    // the same way below.
    EXPECT_EQ(dc.SetBkMode(kOpaque), kTransparent);
    EXPECT_EQ(dc.SetROP2(Rop::NotXorPen), Rop::CopyPen);
    EXPECT_EQ(dc.SetROP2(0), 0);
    EXPECT_EQ(dc.SetROP2(Rop::CopyPen), Rop::NotXorPen);
    EXPECT_EQ(dc.SetTextAlign(kTaBaseline), 0u);
    EXPECT_EQ(dc.SetTextAlign(0), kTaBaseline);
    EXPECT_EQ(dc.SetMapMode(kMmAnisotropic), 1);
    EXPECT_EQ(dc.SetMapMode(42), 0);
    EXPECT_FALSE(dc.SetWindowExtEx(0, 10));
    EXPECT_TRUE(dc.SetViewportExtEx(3, 4));
}

TEST(LogFontFace, IsAlwaysTerminatedWithinItsField) {
    LogFont lf;
    lf.SetFace(std::string(40, 'x'));
    // The face field holds 32 bytes, so a name of 40 characters is cut to 31 to leave room for the
    // NUL.
    EXPECT_EQ(lf.Face(), std::string(31, 'x'));
    lf.SetFace("Arial");
    EXPECT_EQ(lf.Face(), "Arial");
    std::memset(lf.faceName, 'y', sizeof lf.faceName);  // a caller that forgot the NUL
    // With no NUL in the field, Face() stops at the field's end instead of reading on into the
    // memory after it.
    EXPECT_EQ(lf.Face().size(), 32u);
}
