// A picture box keeps what is drawn on it: through its device context, its
// box method, across resizes, and in the copies it hands out.
#include <gtest/gtest.h>

#include "QtPicture.h"
#include "SiteFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::PictureId;

// Opaque white; the top byte is the alpha that QImage::pixel returns along with the colour.
constexpr QRgb kWhite = 0xFFFFFFFF;

class PictureBoxTest : public SiteFixture {
protected:
    qt::QtPictureBox& graph() { return site.pictureBox(PictureId::Picture_graph); }
    QRgb Pixel(int x, int y) { return graph().image().pixel(x, y); }
};

TEST_F(PictureBoxTest, ImageHasTheBoxSizeInPixelsAndStartsWhite) {
    // 4560 / 15 = 304 and 3120 / 15 = 208, so the last pixel is (303, 207).
    EXPECT_EQ(graph().image().size(), QSize(304, 208));
    EXPECT_EQ(Pixel(0, 0), kWhite);
    EXPECT_EQ(Pixel(303, 207), kWhite);
    EXPECT_EQ(graph().ScaleWidth(), 4560.0f);
}

TEST_F(PictureBoxTest, DrawingThroughTheDeviceContextLandsInTheImage) {
    const platform::DcHandle h = graph().hDC();
    ASSERT_NE(h, 0);
    EXPECT_EQ(graph().hDC(), h);  // the same context every time
    platform::DeviceContext* dc = platform::DeviceContextRegistry::Find(h);
    ASSERT_NE(dc, nullptr);
    // 96 pixels to the inch agrees with 15 twips to the pixel, as an inch has 1440 twips.
    EXPECT_EQ(dc->GetDeviceCaps(platform::Caps::LOGPIXELSX), 96);
    dc->MoveToEx(10, 5);
    dc->LineTo(50, 5);
    EXPECT_EQ(Pixel(20, 5), qRgb(0, 0, 0));
    graph().Cls();
    EXPECT_EQ(Pixel(20, 5), kWhite);
}

TEST_F(PictureBoxTest, ResizeKeepsTheDrawingAndFillsNewAreaWithTheBackColour) {
    // Colours here keep red in the lowest byte, so 255 is red and 0xFF0000 is blue, the reverse of
    // QRgb.
    graph().SetFillColor(255);
    graph().LineBox(0, 0, 150, 150, 255);  // pixels 0..10
    graph().SetWidth(6000);
    EXPECT_EQ(graph().image().width(), 400);
    EXPECT_EQ(Pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(399, 5), kWhite);
    // 75 twips are 5 pixels, so only columns 0 to 4 survive. Column 6 was red before and must come
    // back white when the box widens again.
    graph().SetWidth(75);
    graph().SetWidth(6000);
    EXPECT_EQ(Pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(6, 4), kWhite);  // cut off by the narrow size, then new area
}

TEST_F(PictureBoxTest, BoxIsFilledAndNotXorTwiceLeavesNoTrace) {
    graph().SetFillColor(0x00FF00);
    graph().LineBox(150, 150, 450, 300, 0xFF0000);  // pixels (10,10)..(30,20)
    EXPECT_EQ(Pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(30, 20), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(20, 15), qRgb(0, 255, 0));
    EXPECT_EQ(Pixel(31, 15), kWhite);

    // A deep copy, so later drawing cannot change the picture compared against.
    const QImage before = graph().image().copy();
    // Mode 10 stores NOT (pen XOR pixel), which undoes itself. For one byte with pen 0x00, 0xFF
    // becomes 0x00 and then 0xFF again.
    graph().SetDrawMode(10);
    graph().LineBox(0, 0, 600, 600, 0xFF0000);
    // Without this check a box that draws nothing would pass the comparison below.
    EXPECT_NE(graph().image(), before);
    graph().LineBox(0, 0, 600, 600, 0xFF0000);
    EXPECT_EQ(graph().image(), before);
}

TEST_F(PictureBoxTest, ImageIsACopyOfThePixelsNow) {
    graph().SetFillColor(0);
    graph().LineBox(0, 0, 30, 30, 0);
    const auto picture = graph().Image();
    // The box is cleared after the copy was taken; the black pixel must still be in the copy.
    graph().Cls();
    const auto& copy = dynamic_cast<const qt::QtPicture&>(*picture);
    EXPECT_EQ(copy.WidthPixels(), 304);
    EXPECT_EQ(copy.HeightPixels(), 208);
    EXPECT_EQ(copy.image().pixel(1, 1), qRgb(0, 0, 0));
}

TEST_F(PictureBoxTest, InvalidDrawSettingsAreRefused) {
    // 0 and 17 lie just outside the modes 1 to 16. Refused values leave the defaults 13 and 1,
    // checked below.
    for (int16_t mode : {0, 17}) EXPECT_THROW(graph().SetDrawMode(mode), RuntimeError);
    EXPECT_THROW(graph().SetDrawWidth(0), RuntimeError);
    EXPECT_EQ(graph().DrawMode(), 13);
    EXPECT_EQ(graph().DrawWidth(), 1);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
