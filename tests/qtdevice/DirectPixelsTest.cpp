// One-pixel lines on 32-bit images are written into the pixels without
// QPainter. They must come out exactly as QPainter paints the same pixels,
// in every direction, cut at every edge, dashed, in copy and not-XOR mode,
// and whatever else is painted on the image in between.
#include <QPainter>
#include <array>
#include <cstring>

#include "QtDeviceFixture.h"

namespace DuzezEvivaDiroduv::qt::testing {

namespace {
constexpr int kW = 37;
constexpr int kH = 29;

struct Segment {
    DevicePoint from, to;
    int32_t style = 0;
};

// The walk worked out from its definition, one major coordinate of the
// surface at a time: step i lies at start + round(i * delta / steps) on the
// minor axis, halves rounded towards the start; the end step is left out.
std::vector<QPoint> ReferencePixels(const Segment& s) {
    const int64_t dx = int64_t{s.to.x} - s.from.x, dy = int64_t{s.to.y} - s.from.y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int64_t steps = xMajor ? std::abs(dx) : std::abs(dy);
    const int64_t delta = xMajor ? dy : dx;
    const int64_t majorStart = xMajor ? s.from.x : s.from.y, minorStart = xMajor ? s.from.y : s.from.x;
    const int64_t dir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    static const std::vector<int> kPatterns[] = {{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
    const std::vector<int>& pattern = kPatterns[s.style >= 1 && s.style <= 4 ? s.style : 0];
    auto on = [&](int64_t i) {
        if (pattern.empty()) return true;
        int period = 0;
        for (int r : pattern) period += r;
        int64_t pos = i % period;
        for (size_t k = 0;; ++k) {
            if (pos < pattern[k]) return k % 2 == 0;
            pos -= pattern[k];
        }
    };
    std::vector<QPoint> out;
    for (int64_t c = 0; c < (xMajor ? kW : kH); ++c) {
        const int64_t i = (c - majorStart) * dir;
        if (i < 0 || i >= steps || !on(i)) continue;
        const __int128 twice = static_cast<__int128>(2 * i) * (delta < 0 ? -delta : delta);
        __int128 offset = twice / (2 * steps);
        if (twice % (2 * steps) > steps) ++offset;  // beyond the half; a half stays
        const int64_t minor = minorStart + (delta < 0 ? -1 : 1) * static_cast<int64_t>(offset);
        if (minor < 0 || minor >= (xMajor ? kH : kW)) continue;
        out.push_back(xMajor ? QPoint(int(c), int(minor)) : QPoint(int(minor), int(c)));
    }
    return out;
}

// Opaque for RGB32; for the alpha formats every alpha from clear to opaque.
QImage Background(QImage::Format format) {
    QImage img(kW, kH, format);
    for (int y = 0; y < kH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            const int alpha = format == QImage::Format_RGB32 ? 255 : (x * 7 + y * 11) % 256;
            const QRgb c = qRgba(x * 255 / kW, y * 255 / kH, (x * y * 5) & 0xFF, alpha);
            line[x] = format == QImage::Format_ARGB32_Premultiplied ? qPremultiply(c) : c;
        }
    }
    return img;
}

// The first pixel where two images differ, as text; empty when they agree.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (reinterpret_cast<const QRgb*>(a.constScanLine(y))[x] != reinterpret_cast<const QRgb*>(b.constScanLine(y))[x])
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       QString::number(reinterpret_cast<const QRgb*>(a.constScanLine(y))[x], 16).toStdString() +
                       " instead of " +
                       QString::number(reinterpret_cast<const QRgb*>(b.constScanLine(y))[x], 16).toStdString();
    return {};
}

const std::vector<Segment>& Segments() {
    static const std::vector<Segment> segments = [] {
        std::vector<Segment> v;
        // Every octant from the middle, the exact diagonals, slopes with halfway steps, both axes.
        const DevicePoint mid{18, 14};
        const int ends[][2] = {{11, 4}, {4, 11},  {-4, 11}, {-11, 4}, {-11, -4}, {-4, -11}, {4, -11}, {11, -4},
                               {7, 7},  {-7, 7},  {-7, -7}, {7, -7},  {10, 5},   {-10, -5}, {3, 6},   {-3, 6},
                               {15, 0}, {-15, 0}, {0, 12},  {0, -12}, {1, 0},    {0, 1}};
        for (auto [dx, dy] : ends) v.push_back({mid, {mid.x + dx, mid.y + dy}});
        // Cut at the edges, wholly outside, and ends far out in the 32-bit plane.
        const Segment cut[] = {{{-20, -5}, {50, 30}},
                               {{40, 3}, {-10, 20}},
                               {{5, -40}, {30, 60}},
                               {{30, 60}, {5, -40}},
                               {{-3, 10}, {60, 11}},
                               {{36, 28}, {37, 29}},
                               {{-10, -10}, {-1, 40}},
                               {{0, 29}, {36, 29}},
                               {{-2000000000, 7}, {2000000000, 20}},
                               {{1, INT32_MIN}, {30, INT32_MAX}},
                               {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}},
                               {{INT32_MAX, 3}, {INT32_MIN, 25}}};
        v.insert(v.end(), std::begin(cut), std::end(cut));
        // Dashes, also picked up where a cut line enters the surface.
        for (int32_t style = 1; style <= 4; ++style) {
            v.push_back({{0, 2}, {36, 27}, style});
            v.push_back({{-50, 5}, {36, 9}, style});
            v.push_back({{20, -77}, {12, 28}, style});
        }
        return v;
    }();
    return segments;
}

QPainter::CompositionMode PainterMode(int32_t rop) {
    return rop == platform::Rop::NotXorPen ? QPainter::RasterOp_NotSourceXorDestination
                                           : QPainter::CompositionMode_SourceOver;
}

void PaintReference(QImage& img, const std::vector<QPoint>& pixels, int32_t rop, QColor colour) {
    QPainter p(&img);
    p.setCompositionMode(PainterMode(rop));
    p.setPen(QPen(colour, 0));
    p.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
}
}  // namespace

class DirectPixels : public QtDeviceTest {};

TEST_F(DirectPixels, LinesMatchQPainterPaintingTheSameWalk) {
    const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                      QImage::Format_ARGB32_Premultiplied};
    for (QImage::Format format : formats)
        for (int32_t rop : {platform::Rop::CopyPen, platform::Rop::NotXorPen})
            for (size_t n = 0; n < Segments().size(); ++n) {
                const Segment& s = Segments()[n];
                SCOPED_TRACE("format " + std::to_string(format) + ", rop " + std::to_string(rop) + ", segment " +
                             std::to_string(n));
                image = Background(format);
                QImage expected = image.copy();
                dc = std::make_unique<QtPainterDeviceContext>(&image);
                dc->SetROP2(rop);
                const int32_t colour = 0x3A7FC4 + static_cast<int32_t>(n) * 0x050301;
                GdiHandle pen = dc->CreatePenIndirect(LogPen{s.style, 1, 0, colour});
                dc->SelectObject(pen);
                dc->MoveToEx(s.from.x, s.from.y);
                EXPECT_TRUE(dc->LineTo(s.to.x, s.to.y));
                PaintReference(expected, ReferencePixels(s), rop,
                               QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
                EXPECT_EQ(FirstDifference(Finished(), expected), "");
            }
}

// Images of other formats keep going through QPainter with the same walk.
TEST_F(DirectPixels, OtherFormatsGetTheSamePixelsThroughThePainter) {
    for (size_t n = 0; n < Segments().size(); ++n) {
        const Segment& s = Segments()[n];
        SCOPED_TRACE("segment " + std::to_string(n));
        auto draw = [&](QImage::Format format) {
            image = Background(QImage::Format_RGB32).convertToFormat(format);
            dc = std::make_unique<QtPainterDeviceContext>(&image);
            GdiHandle pen = dc->CreatePenIndirect(LogPen{s.style, 1, 0, kRed});
            dc->SelectObject(pen);
            dc->MoveToEx(s.from.x, s.from.y);
            dc->LineTo(s.to.x, s.to.y);
            return Finished().convertToFormat(QImage::Format_RGB32);
        };
        const QImage direct = draw(QImage::Format_RGB32);
        EXPECT_EQ(FirstDifference(draw(QImage::Format_RGB888), direct), "");
    }
}

TEST_F(DirectPixels, SelfCrossingOutlineMatchesQPainterInBothModes) {
    const std::vector<DevicePoint> star{{18, 1}, {29, 27}, {1, 10}, {35, 10}, {6, 27}};
    for (int32_t rop : {platform::Rop::CopyPen, platform::Rop::NotXorPen}) {
        SCOPED_TRACE(rop);
        image = Background(QImage::Format_RGB32);
        QImage expected = image.copy();
        dc = std::make_unique<QtPainterDeviceContext>(&image);
        dc->SetROP2(rop);
        WithPen(1, kRed, [&] { EXPECT_TRUE(dc->Polygon(star.data(), 5)); });
        std::vector<QPoint> pixels;  // crossings appear twice: not-XOR toggles them back
        for (size_t i = 0; i < star.size(); ++i)
            for (QPoint q : ReferencePixels({star[i], star[(i + 1) % star.size()]})) pixels.push_back(q);
        PaintReference(expected, pixels, rop, Qt::red);
        EXPECT_EQ(FirstDifference(Finished(), expected), "");
    }
}

// Lines written into the pixels and painter drawing in between must all end
// up in the image being drawn on, also when someone copies the image while a
// painter is open on it, or replaces it between drawings.
TEST_F(DirectPixels, EverythingDrawnReachesTheTargetImage) {
    Reset(kW, kH);
    Line({0, 3}, {kW, 3});                // written into the pixels
    Line({2, 20}, {30, 20}, 5, kRed);     // painted: a painter is now open
    QImage snapshot = image;              // shares the pixels until someone writes
    Line({0, 8}, {kW, 8});                // written: the target gets pixels of its own
    Line({10, 0}, {10, kH}, 3, kRed);     // painted: must reach the target, not the copy
    const QImage& img = Finished();
    EXPECT_EQ(img.pixel(5, 3), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(5, 8), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(10, 14), qRgb(255, 0, 0));
    EXPECT_EQ(snapshot.pixel(5, 8), qRgb(255, 255, 255));
    EXPECT_EQ(snapshot.pixel(10, 14), qRgb(255, 255, 255));

    image = QImage(80, 60, QImage::Format_RGB32);  // replaced, as a resized box replaces its image
    image.fill(Qt::white);
    Line({0, 50}, {80, 50});
    Line({70, 0}, {70, 60});
    EXPECT_EQ(Finished().pixel(60, 50), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(70, 55), qRgb(0, 0, 0));
    EXPECT_EQ(CountDark(), 80 + 60 - 1);

    image.fill(Qt::white);  // cleared behind the context's back
    Line({0, 1}, {80, 1});
    EXPECT_EQ(CountDark(), 80);
}

}  // namespace DuzezEvivaDiroduv::qt::testing
