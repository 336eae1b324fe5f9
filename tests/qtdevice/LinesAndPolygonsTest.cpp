/*
 * Draws lines, outlines and fills through the device context and judges them by probing single
 * pixels, counting dark ones or measuring their bounding box. The tests start on the fixture's
 * fresh white 40 by 40 image, and one that needs another size or background calls Reset, which
 * replaces image and context together so that earlier drawing no longer counts. The probes finish
 * pending painting before they read. Calls with unusable input are judged by their return value as
 * well as by the pixels they leave alone.
 */
#include "QtDeviceFixture.h"

namespace DuzezEvivaDiroduv::qt::testing {

namespace {
struct LineCase {
    const char* name;
    DevicePoint from, to;
    int32_t penWidth;
};
}  // namespace

class OnePixelLine : public QtDeviceTest, public ::testing::WithParamInterface<LineCase> {};

// A GDI line covers its start pixel and stops short of its end pixel, one
// pixel per step along the longer axis, whichever way it runs.
TEST_P(OnePixelLine, StartsOnItsFirstPixelAndLeavesTheEndPixelOut) {
    const LineCase& c = GetParam();
    Line(c.from, c.to, c.penWidth);
    EXPECT_TRUE(Dark(c.from.x, c.from.y));
    EXPECT_FALSE(Dark(c.to.x, c.to.y));
    // The pixel count equals the larger of the two distances: "diagonal" runs 20 across and 10
    // down and gives 20 pixels, "steep_back" runs 10 across and 30 up and gives 30.
    EXPECT_EQ(CountDark(), std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)));
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores. Width 0 has to draw the same one-pixel line as width 1, here 33 pixels.
INSTANTIATE_TEST_SUITE_P(Directions, OnePixelLine,
                         ::testing::Values(LineCase{"right", {2, 5}, {30, 5}, 1}, LineCase{"left", {30, 5}, {2, 5}, 1},
                                           LineCase{"down", {7, 3}, {7, 33}, 1}, LineCase{"up", {7, 33}, {7, 3}, 1},
                                           LineCase{"diagonal", {3, 3}, {23, 13}, 1},
                                           LineCase{"steep_back", {30, 35}, {20, 5}, 1},
                                           LineCase{"width_zero", {2, 20}, {35, 22}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtDeviceTest, WidePensAreAsThickAsAskedAndLinesLeavingTheSurfaceAreCut) {
    Line({5, 20}, {35, 20}, 5);
    Box wide = DarkBox();
    // Only the thickness is checked, with one pixel of tolerance for how the stroke falls on the
    // grid.
    EXPECT_GE(wide.height(), 5);
    EXPECT_LE(wide.height(), 6);

    Reset(40, 40);
    // The ends lie 4000000000 apart, more than int32_t can hold, so the length has to be worked
    // out in a wider type. One pixel in each of the 40 columns gives the count.
    Line({-2000000000, 10}, {2000000000, 10});  // visible part only, and no walk along the rest
    EXPECT_EQ(CountDark(), 40);
    EXPECT_TRUE(Dark(0, 10) && Dark(39, 10));
}

TEST_F(QtDeviceTest, PolygonDrawsTheClosedOutlineAndLeavesTheInteriorAlone) {
    Reset(40, 40, QColor(0, 200, 0));
    std::vector<DevicePoint> square{{5, 5}, {30, 5}, {30, 30}, {5, 30}};
    WithPen(1, kRed, [&] { EXPECT_TRUE(dc->Polygon(square.data(), 4)); });
    const QImage& img = Finished();
    // A single line leaves its end pixel out, so a corner is painted only because the next edge
    // starts there.
    for (DevicePoint p : square) EXPECT_EQ(img.pixel(p.x, p.y), qRgb(255, 0, 0)) << p.x << "," << p.y;
    EXPECT_EQ(img.pixel(17, 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(5, 17), qRgb(255, 0, 0));  // the closing edge
    EXPECT_EQ(img.pixel(17, 17), qRgb(0, 200, 0));
    // This pixel and 31,31 lie diagonally next to corners, one inside and one outside, and show
    // that the outline is no thicker than one pixel.
    EXPECT_EQ(img.pixel(6, 6), qRgb(0, 200, 0));
    EXPECT_EQ(img.pixel(31, 31), qRgb(0, 200, 0));
}

TEST_F(QtDeviceTest, RegionFillUsesTheEvenOddRuleAndTheBrushColour) {
    // A five-pointed star drawn in one stroke: its pentagon centre is
    // enclosed twice, so even-odd leaves it empty.
    std::vector<DevicePoint> star{{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    Fill(star, kRed);
    const QImage& img = Finished();
    EXPECT_EQ(img.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(20, 8), qRgb(255, 0, 0));   // top point
    EXPECT_EQ(img.pixel(6, 15), qRgb(255, 0, 0));   // left point
    EXPECT_EQ(img.pixel(33, 15), qRgb(255, 0, 0));  // right point
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));

    Reset(40, 40);
    Fill({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, kBlack);  // pixels 10..19: right and bottom edges left out
    Box box = DarkBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.right, 19);
    EXPECT_EQ(box.bottom, 19);
    // The box alone would also fit a fill with holes; 10 columns by 10 rows make 100 only when it
    // is solid.
    EXPECT_EQ(CountDark(), 100);
}

TEST_F(QtDeviceTest, StaleObjectsAndDegenerateInputDrawNothing) {
    DevicePoint two[] = {{1, 1}, {9, 9}};
    EXPECT_FALSE(dc->Polygon(nullptr, 4));
    EXPECT_FALSE(dc->Polygon(two, 1));
    // These handles were not obtained from this context. The brush below is a valid handle, but of
    // the wrong kind to serve as a region.
    EXPECT_FALSE(dc->FillRgn(999, 998));
    GdiHandle brush = dc->CreateSolidBrush(kBlack);
    EXPECT_FALSE(dc->FillRgn(brush, brush));
    Line({5, 5}, {5, 5});  // zero length
    EXPECT_EQ(CountDark(), 0);

    // A default-constructed QImage is null and has no pixels, so drawing on it must report
    // failure.
    QImage empty;
    QtPainterDeviceContext nowhere(&empty);
    nowhere.MoveToEx(0, 0);
    EXPECT_FALSE(nowhere.LineTo(10, 10));
    EXPECT_FALSE(nowhere.TextOutA(0, 0, "x"));
}

TEST_F(QtDeviceTest, AnisotropicMappingScalesLogicalUnitsToPixels) {
    dc->SetMapMode(platform::kMmAnisotropic);
    dc->SetWindowExtEx(1000, 1000);
    dc->SetViewportExtEx(40, 20);
    // In x, 1000 units map to 40 pixels, in y to 20, so y = 500 lands on row 500 * 20 / 1000 = 10.
    // The end maps to column 40, which is left out, hence 39 as the last one.
    Line({0, 500}, {1000, 500});
    Box box = DarkBox();
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.bottom, 10);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 39);
}

TEST_F(QtDeviceTest, DeviceCapsDescribeTheTarget) {
    Reset(960, 480);
    QtPainterDeviceContext printerLike(&image, 600, 300);
    struct {
        int32_t index, value;
    } cases[] = {{platform::Caps::LOGPIXELSX, 600}, {platform::Caps::LOGPIXELSY, 300},
                 {platform::Caps::HORZRES, 960},    {platform::Caps::VERTRES, 480},
                 {platform::Caps::HORZSIZE, 41},    {platform::Caps::VERTSIZE, 41}};
    for (auto c : cases) EXPECT_EQ(printerLike.GetDeviceCaps(c.index), c.value) << c.index;
    EXPECT_EQ(dc->GetDeviceCaps(platform::Caps::LOGPIXELSX), 96);
    // Without a given resolution the context reports 96 dpi, and 960 / 96 * 25.4 = 254.
    EXPECT_EQ(dc->GetDeviceCaps(platform::Caps::HORZSIZE), 254);
}

}  // namespace DuzezEvivaDiroduv::qt::testing
