// The drawing procedures on a real raster image: every marker symbol,
// rotated texts, a clipped line and a filled polygon, checked by their
// pixels. With DED_RENDER_LOOK set to a file name the picture is also
// written there as PNG, for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "model/ControlCore.h"
#include "QtControlSite.h"
#include "QtPainterDeviceContext.h"

namespace DuzezEvivaDiroduv {
namespace {

constexpr int32_t kRed = 255, kBlue = 16711680, kGreen = 32768, kGrey = 8421504, kBlack = 0;

class RasterLook : public ::testing::Test {
protected:
    void SetUp() override {
        image.fill(Qt::white);
        handle = platform::DeviceContextRegistry::RegisterHost(&dc);
        control = std::make_unique<ControlCore>(site);
        ControlCore& c = *control;
        c.SetDrawDC(handle);
        c.dev.DeviceScale = 1.0f / 15;  // twips on a 96 dpi surface
        c.dev.DeviceXOffset = c.dev.DeviceYOffset = 0;
        c.dev.ClipRect = Quad{0, 0, 640 * 15 - 15, 0, 400 * 15 - 15};
        c.dev.DefaultPenWidth = 1;
        c.dev.PenSpec = platform::LogPen{0, 1, 0, 0};
        c.dev.FontSpec.outPrecision = 7;
        c.dev.FontSpec.quality = 2;
        c.dev.FontSpec.pitchAndFamily = 2;
        c.dev.FontSpec.weight = 700;
        c.cfg.TitleFont = platform::MakeFont({.Name = "Arial", .Size = 12});
        c.cfg.MarkerSize = 90;
    }
    void TearDown() override {
        control.reset();
        platform::DeviceContextRegistry::Unregister(handle);
    }
    // The picture as drawn so far.
    const QImage& Picture() {
        dc.Finish();
        return image;
    }
    QRgb At(float xTwips, float yTwips) { return Picture().pixel(int(xTwips / 15), int(yTwips / 15)); }
    static QRgb Rgb(int32_t packed) {
        return qRgb(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
    }
    // Bounding box of the pixels darker than mid grey inside a region (pixels).
    QRect DarkBox(QRect region) {
        const QImage& img = Picture();
        QRect box;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        return box;
    }

    QImage image{640, 400, QImage::Format_RGB32};
    qt::QtPainterDeviceContext dc{&image};
    platform::DcHandle handle = 0;
    qt::QtControlSite site;
    std::unique_ptr<ControlCore> control;
};

TEST_F(RasterLook, DrawsMarkersTextsClippedLinesAndFilledPolygons) {
    ControlCore& c = *control;
    // Markers 1 to 7 and three letters in a row.
    const int32_t markers[] = {1, 2, 3, 4, 5, 6, 7, -1, -2, -26};
    for (int i = 0; i < 10; ++i) c.PlotMarker(600 + i * 900, 900, markers[i], i < 7 ? kBlue : kBlack);

    // Texts at 0, 45 and 90 degrees from a common baseline.
    c.DeviceText(0, 600, 3300, "Angle 0");
    c.DeviceText(45, 3600, 3300, "Angle 45");
    c.DeviceText(90, 6600, 3300, "Angle 90");

    // A clipping frame with a line cut at its edges.
    const Quad frame{0, 1500, 4500, 3900, 5700};
    c.DeviceRectangle(frame[1], frame[3], frame[2], frame[4], kGrey, -1);
    c.dev.ClipRect = frame;
    c.DeviceLine(300, 6000, 5700, 3600, kRed, 2);
    c.dev.ClipRect = Quad{0, 0, 640 * 15 - 15, 0, 400 * 15 - 15};

    // A filled and outlined pentagon.
    SingleArray xs = SingleArray::Dim1(0, 5), ys = SingleArray::Dim1(0, 5);
    const float px[] = {0, 7200, 8400, 8000, 6400, 6000};
    const float py[] = {0, 3900, 4700, 5700, 5700, 4700};
    for (int i = 1; i <= 5; ++i) {
        xs.at(i) = px[i];
        ys.at(i) = py[i];
    }
    c.DevicePolygon(5, xs, ys, kBlack, kGreen);

    if (const char* path = std::getenv("DED_RENDER_LOOK")) Picture().save(path, "PNG");

    // Filled square: solid colour at its centre; hollow square: open inside, edge drawn.
    EXPECT_EQ(At(600, 900), Rgb(kBlue));
    EXPECT_EQ(At(1500, 900), qRgb(255, 255, 255));
    EXPECT_EQ(At(1500 - 90, 900), Rgb(kBlue));
    // Filled diamond: its centre lies half a marker size right of the position.
    EXPECT_EQ(At(5100 + 45, 900), Rgb(kBlue));
    EXPECT_EQ(At(6000 + 45, 900), qRgb(255, 255, 255));
    // A letter starts two marker sizes left of its position, its baseline
    // one and a half below.
    const QRect letter = DarkBox(QRect(6900 / 15 - 30, 900 / 15 - 30, 60, 60));
    ASSERT_TRUE(letter.isValid());
    EXPECT_NEAR(letter.left(), (6900 - 180) / 15, 2);
    EXPECT_NEAR(letter.bottom(), (900 + 135) / 15, 2);

    // The line shows inside the frame and stops at its edges.
    // The line runs y = 6000 - 2400 (x - 300) / 5400.
    EXPECT_EQ(At(2250, 5133), Rgb(kRed));                 // mid-frame
    EXPECT_EQ(At(1200, 5600), qRgb(255, 255, 255));       // on its path, left of the frame
    EXPECT_EQ(At(5100, 3867), qRgb(255, 255, 255));       // on its path, beyond the right edge

    // The pentagon is filled inside its outline.
    EXPECT_EQ(At(7200, 5000), Rgb(kGreen));

    // The upright text runs to the right, the 90 degree one upwards.
    const QRect flat = DarkBox(QRect(30, 160, 150, 62));
    const QRect up = DarkBox(QRect(420, 100, 40, 122));
    ASSERT_TRUE(flat.isValid());
    ASSERT_TRUE(up.isValid());
    EXPECT_GT(flat.width(), 3 * flat.height());
    EXPECT_GT(up.height(), 3 * up.width());
    EXPECT_LE(up.bottom(), 3300 / 15 + 1);
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
