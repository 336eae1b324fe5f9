/*
 * Checks the not-XOR drawing mode, in which a pixel becomes the inverse of source XOR destination,
 * so that repeating a drawing undoes it. SetUp keeps an untouched gradient, hands the context a
 * copy and switches the mode on; a test that wants plain colour must switch it back itself. The
 * results are compared with the kept gradient, by formula, by single pixels or byte for byte.
 */
#include <cstring>

#include "QtDeviceFixture.h"

namespace DuzezEvivaDiroduv::qt::testing {

namespace {
bool SameBits(const QImage& a, const QImage& b) {
    // Size and format are compared first, because the byte count is taken from the first image
    // alone and must hold for the second too.
    return a.size() == b.size() && a.format() == b.format() && std::memcmp(a.constBits(), b.constBits(), a.sizeInBytes()) == 0;
}
}  // namespace

class NotXor : public QtDeviceTest {
protected:
    void SetUp() override {
        original = Gradient(48, 40);
        image = original.copy();
        dc = std::make_unique<QtPainterDeviceContext>(&image);
        dc->SetROP2(platform::Rop::NotXorPen);
    }
    // The highlight mix the control draws: outlines of both pen kinds, lines and a fill.
    void DrawHighlight() {
        std::vector<DevicePoint> square{{8, 8}, {30, 8}, {30, 30}, {8, 30}};
        WithPen(1, 0x00FFFF, [&] { dc->Polygon(square.data(), 4); });
        WithPen(4, 0x123456, [&] { dc->Polygon(square.data(), 4); });
        std::vector<DevicePoint> tri{{2, 38}, {24, 1}, {46, 38}};
        WithPen(1, kBlack, [&] { dc->Polygon(tri.data(), 3); });
        Line({0, 0}, {47, 39}, 1, kRed);
        // This outline crosses itself, so undoing it also covers a fill under the even-odd rule.
        Fill({{10, 12}, {40, 15}, {20, 35}, {44, 2}}, 0x808080);
    }
    QImage original;
};

TEST_F(NotXor, EachPixelBecomesTheInverseOfSourceXorDestination) {
    Line({0, 5}, {47, 5}, 1, 0x00A0FF);  // packed: red FF, green A0, blue 00
    Fill({{0, 20}, {48, 20}, {48, 30}, {0, 30}}, 0x3070F0);
    const QImage& img = Finished();
    auto expect = [](QRgb dst, int r, int g, int b) {
        // The complement sets the high bits of the int, hence the mask. A source channel of FF
        // leaves the destination as it was, and 00 inverts it: for 40, ~(FF ^ 40) is 40 and ~(00 ^
        // 40) is BF.
        return qRgb(~(r ^ qRed(dst)) & 0xFF, ~(g ^ qGreen(dst)) & 0xFF, ~(b ^ qBlue(dst)) & 0xFF);
    };
    for (int x : {0, 13, 46}) {
        EXPECT_EQ(img.pixel(x, 5), expect(original.pixel(x, 5), 0xFF, 0xA0, 0x00)) << x;
        EXPECT_EQ(img.pixel(x, 25), expect(original.pixel(x, 25), 0xF0, 0x70, 0x30)) << x;
    }
    EXPECT_EQ(img.pixel(20, 10), original.pixel(20, 10));
}

TEST_F(NotXor, DrawingTheSameThingTwiceGivesTheImageBackExactly) {
    DrawHighlight();
    // Called only to complete the painting, since the checks below read the image directly.
    Finished();
    EXPECT_FALSE(SameBits(image, original));
    // Every outline vertex is touched once, so none is left as a hole.
    EXPECT_NE(image.pixel(8, 8), original.pixel(8, 8));
    EXPECT_NE(image.pixel(24, 1), original.pixel(24, 1));

    DrawHighlight();
    EXPECT_TRUE(SameBits(Finished(), original));
}

TEST_F(NotXor, BackToCopyModeDrawsPlainColour) {
    dc->SetROP2(platform::Rop::CopyPen);
    Line({0, 5}, {47, 5}, 1, kRed);
    EXPECT_EQ(Finished().pixel(10, 5), qRgb(255, 0, 0));
}

}  // namespace DuzezEvivaDiroduv::qt::testing
