#include <QFontInfo>

#include "QtDeviceFixture.h"
#include "platform/qt/QtLogFont.h"

namespace DuzezEvivaDiroduv::qt::testing {

namespace {
platform::LogFont Font(int32_t height, int32_t escapement = 0, int32_t weight = 400) {
    platform::LogFont lf;
    lf.height = height;
    lf.escapement = escapement;
    lf.weight = weight;
    lf.outPrecision = 7;
    lf.quality = 2;
    lf.pitchAndFamily = 2;
    lf.SetFace("Arial");
    return lf;
}
}  // namespace

class TextOut : public QtDeviceTest {
protected:
    void SetUp() override { Reset(200, 200); }
    void Text(int x, int y, const std::string& s, const platform::LogFont& lf, uint32_t align) {
        GdiHandle font = dc->CreateFontIndirectA(lf);
        GdiHandle old = dc->SelectObject(font);
        dc->SetTextAlign(align);
        dc->TextOutA(x, y, s);
        dc->SelectObject(old);
        dc->DeleteObject(font);
    }
};

TEST(LogFontToQt, ArialResolvesToTheMetricCompatibleFace) {
    EnsureApplication();
    QFont f = FontFromLogFont(Font(-20, 0, 700));
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
    EXPECT_EQ(f.pixelSize(), 20);
    EXPECT_TRUE(QFontInfo(f).bold());
    EXPECT_EQ(FontFromLogFont(Font(-20), 2.5).pixelSize(), 50);
}

TEST_F(TextOut, NegativeHeightIsTheCharacterHeightAndPositiveTheCell) {
    Text(20, 100, "H", Font(-40), platform::kTaBaseline);
    Box em = DarkBox();
    // A capital stands on the baseline and reaches about 0.72 em in this face.
    EXPECT_NEAR(em.bottom, 99, 1);
    EXPECT_NEAR(em.height(), 29, 2);
    EXPECT_NEAR(em.left, 22, 3);

    Reset(200, 200);
    Text(20, 100, "H", Font(40), platform::kTaBaseline);
    // The 40-pixel cell holds ascent and descent (1.117 em in this face).
    EXPECT_NEAR(DarkBox().height(), 26, 1);
}

TEST_F(TextOut, TopAlignmentHangsTheTextBelowTheReferencePoint) {
    Text(20, 50, "Hx", Font(-30), 0);
    Box box = DarkBox();
    EXPECT_GT(box.top, 50);
    EXPECT_LT(box.top, 60);  // the capital's top sits a little below the cell top
    EXPECT_GE(box.left, 20);
}

TEST_F(TextOut, EscapementTurnsTheBaselineCounterClockwise) {
    Text(100, 150, "HELLO", Font(-24, 900), platform::kTaBaseline);
    Box box = DarkBox();
    ASSERT_FALSE(box.empty());
    EXPECT_GT(box.height(), 2 * box.width());  // runs upwards
    EXPECT_NEAR(box.bottom, 148, 4);           // starts at the reference point
    EXPECT_LE(box.right, 101);                 // glyphs stand left of a baseline turned upright
    EXPECT_GE(box.left, 100 - 24);

    Reset(200, 200);
    Text(100, 50, "HELLO", Font(-24, 2700), platform::kTaBaseline);
    Box down = DarkBox();
    EXPECT_GT(down.height(), 2 * down.width());
    EXPECT_NEAR(down.top, 52, 4);
    EXPECT_GE(down.left, 99);  // turned clockwise: glyphs to the right
}

TEST_F(TextOut, TransparentModeKeepsTheBackgroundAndOpaqueWhitensTheCell) {
    Reset(200, 100, QColor(255, 0, 0));
    dc->SetBkMode(platform::kTransparent);
    Text(10, 60, "Ti", Font(-30), platform::kTaBaseline);
    const QImage& img = Finished();
    int white = 0, red = 0;
    for (int x = 10; x < 40; ++x) {
        white += img.pixel(x, 58) == qRgb(255, 255, 255);
        red += img.pixel(x, 58) == qRgb(255, 0, 0);
    }
    EXPECT_EQ(white, 0);
    EXPECT_GT(red, 5);

    Reset(200, 100, QColor(255, 0, 0));
    Text(10, 60, "Ti", Font(-30), platform::kTaBaseline);  // opaque by default
    const QImage& opaque = Finished();
    EXPECT_EQ(opaque.pixel(12, 35), qRgb(255, 255, 255));  // inside the cell, off the glyphs
    EXPECT_EQ(opaque.pixel(12, 10), qRgb(255, 0, 0));      // above the cell
    int dark = 0;
    for (int x = 10; x < 40; ++x) dark += qGray(opaque.pixel(x, 50)) < 100;
    EXPECT_GT(dark, 1);  // the glyphs stay dark on it
}

}  // namespace DuzezEvivaDiroduv::qt::testing
