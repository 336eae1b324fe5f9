// Each marker symbol as the device draws it: its lines, outlines, fills or
// letter, with the pen widths the symbol chooses.
#include <gmock/gmock.h>

#include "RenderFixture.h"

namespace DuzezEvivaDiroduv::testing_render {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MarkerSymbols = RenderFixture;

// Pens are kept because their width is part of a symbol's look. Selecting and deleting objects and
// creating fonts are left out, so a letter shows as a single TextOutA.
const std::vector<std::string> kDrawingOps = {"CreatePenIndirect", "MoveToEx", "LineTo",
                                              "Polygon", "FillRgn", "TextOutA"};

// With the position at (100,200) and size 10, the square reaches one size either way. A letter
// starts two sizes left and one and a half below, at (80,215). The asterisk's strokes end one unit
// further, at 111, because LineTo leaves out its end pixel.
TEST_F(MarkerSymbols, EachSymbolDrawsItsCatalogueGeometry) {
    control->cfg.MarkerSize = 10;
    const char* square = "(90,190)(110,190)(110,210)(90,210)";
    // The diamond is centred half a size right of the position, at (105,200), and reaches one and
    // a half sizes from there.
    const char* diamond = "(90,200)(105,215)(120,200)(105,185)";
    auto pen = [](int w) { return "CreatePenIndirect style=0 width=" + std::to_string(w) + " colour=255"; };
    // Indexes 1 to 7 are symbols and -1 to -26 the letters A to Z. The cases 0, 8 and -27 lie just
    // outside both ranges and draw nothing.
    struct Case { int32_t index; std::vector<std::string> ops; };
    const Case cases[] = {
        {1, {pen(1), std::string("Polygon points=") + square,
             std::string("FillRgn points=") + square + " colour=255"}},
        {2, {pen(2), std::string("Polygon points=") + square}},
        {3, {pen(2), "MoveToEx x=90 y=190", "LineTo x=110 y=210",
             pen(2), "MoveToEx x=90 y=210", "LineTo x=110 y=190"}},
        {4, {pen(2), "MoveToEx x=100 y=190", "LineTo x=100 y=210",
             pen(2), "MoveToEx x=90 y=200", "LineTo x=110 y=200"}},
        {5, {pen(1), "MoveToEx x=90 y=190", "LineTo x=111 y=211",
             pen(1), "MoveToEx x=90 y=210", "LineTo x=111 y=189",
             pen(1), "MoveToEx x=100 y=190", "LineTo x=100 y=211",
             pen(1), "MoveToEx x=90 y=200", "LineTo x=111 y=200"}},
        {6, {pen(1), std::string("Polygon points=") + diamond,
             std::string("FillRgn points=") + diamond + " colour=255"}},
        {7, {pen(1), std::string("Polygon points=") + diamond}},
        {-1, {"TextOutA x=80 y=215 text=A"}},
        {-2, {"TextOutA x=80 y=215 text=B"}},
        {-26, {"TextOutA x=80 y=215 text=Z"}},
        {0, {}},
        {8, {}},
        {-27, {}},
    };
    for (const Case& c : cases) {
        recorder.ClearLog();
        control->PlotMarker(100, 200, c.index, 255);
        EXPECT_EQ(Ops(kDrawingOps), c.ops) << "marker " << c.index;
        // The unfiltered log must be empty too, so an unknown index may not even create or select
        // an object.
        if (c.ops.empty()) {
            EXPECT_THAT(Ops(), IsEmpty()) << "marker " << c.index;
        }
    }
}

TEST_F(MarkerSymbols, DefaultSizeSquareSpansSeventyTwips) {
    control->PlotMarker(1000, 1000, 1, 0);
    EXPECT_EQ(OpText(Last("Polygon")), "Polygon points=(965,965)(1035,965)(1035,1035)(965,1035)");
}

// Outlined squares and both crosses double the resting width, while the asterisk stays at 1.
// PenSpec must be back at 3 after each symbol, or the next drawing would inherit the symbol's
// width.
TEST_F(MarkerSymbols, ThickerRestingPenThickensAllButTheAsterisk) {
    control->dev.DefaultPenWidth = 3;
    control->dev.PenSpec.widthX = 3;
    struct Case { int32_t index; int64_t width; };
    const Case cases[] = {{1, 3}, {2, 6}, {3, 6}, {4, 6}, {5, 1}, {6, 3}, {7, 3}};
    for (const Case& c : cases) {
        recorder.ClearLog();
        control->PlotMarker(500, 500, c.index, 0);
        EXPECT_EQ(Last("CreatePenIndirect").Int("width"), c.width) << "marker " << c.index;
        EXPECT_EQ(control->dev.PenSpec.widthX, 3) << "marker " << c.index;
    }
}

TEST_F(MarkerSymbols, SymbolsAreCutByTheClippingRectangleNotDroppedWhole) {
    control->dev.ClipRect = Quad{0, 0, 1000, 0, 1000};
    control->cfg.MarkerSize = 10;
    // The level stroke runs from 995 to 1015 and is cut at 1000; the upright one at x = 1005 lies
    // wholly outside.
    control->PlotMarker(1005, 500, 4, 0);  // upright cross on the right edge
    EXPECT_THAT(Ops({"MoveToEx", "LineTo"}), ElementsAre("MoveToEx x=995 y=500", "LineTo x=1000 y=500"));
    recorder.ClearLog();
    control->PlotMarker(1050, 500, 1, 0);  // a square beyond it
    EXPECT_THAT(Ops(), IsEmpty());
}

// The diamond's right corner lies two sizes from the position, and 2 * 2^30 = 2^31 is one more
// than a signed 32-bit integer holds. The error must come before any operation reaches the device.
TEST_F(MarkerSymbols, HugeMarkerSizeIsAnOverflow) {
    control->cfg.MarkerSize = 1 << 30;
    try {
        control->PlotMarker(0, 0, 6, 0);
        FAIL() << "no overflow raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 6);
    }
    EXPECT_THAT(Ops(), IsEmpty());
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::testing_render
