// An image-backed device context and pixel probes for the raster tests.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "QtApplication.h"
#include "platform/qt/QtPainterDeviceContext.h"

namespace DuzezEvivaDiroduv::qt::testing {

using platform::DevicePoint;
using platform::GdiHandle;
using platform::LogPen;

constexpr int32_t kBlack = 0x000000;
constexpr int32_t kRed = 0x0000FF;  // packed red + 256 green + 65536 blue

// Starts inside out, so the first pixel met sets all four sides and a box that met none reports
// empty. Ask that before width or height, whose subtraction overflows on the starting values.
struct Box {
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;  // inclusive
    bool empty() const { return left > right; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// A picture whose every pixel differs from its neighbours, so a drawing's
// smallest difference shows, in the given format.
inline QImage Gradient(int w, int h, QImage::Format format = QImage::Format_RGB32) {
    // Built in RGB32, where setPixel takes the colour as it is, and converted at the end. Every
    // pixel is opaque in the alpha formats too.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) & 0xFF));
    return img.convertToFormat(format);
}

class QtDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    void Reset(int w, int h, QColor fill = Qt::white) {
        // The context works on the address of `image`, so it goes first, before the pixels under
        // it are replaced.
        dc.reset();
        image = QImage(w, h, QImage::Format_RGB32);
        image.fill(fill);
        dc = std::make_unique<QtPainterDeviceContext>(&image);
    }
    void SetUp() override { Reset(40, 40); }

    // Draws with a pen of that width and colour selected, then puts the stock pen back.
    template <typename Draw>
    void WithPen(int32_t width, int32_t colour, Draw draw) {
        GdiHandle pen = dc->CreatePenIndirect(LogPen{0, width, 0, colour});
        GdiHandle old = dc->SelectObject(pen);
        draw();
        // The old pen goes back before the new one is deleted, so no deleted object stays
        // selected.
        dc->SelectObject(old);
        dc->DeleteObject(pen);
    }
    void Line(DevicePoint a, DevicePoint b, int32_t width = 1, int32_t colour = kBlack) {
        WithPen(width, colour, [&] {
            dc->MoveToEx(a.x, a.y);
            dc->LineTo(b.x, b.y);
        });
    }
    void Fill(const std::vector<DevicePoint>& pts, int32_t colour) {
        // kAlternate asks for the even-odd rule. The brush is passed to FillRgn directly and need
        // not be selected.
        GdiHandle rgn = dc->CreatePolygonRgn(pts.data(), static_cast<int32_t>(pts.size()), platform::kAlternate);
        GdiHandle brush = dc->CreateSolidBrush(colour);
        dc->FillRgn(rgn, brush);
        dc->DeleteObject(brush);
        dc->DeleteObject(rgn);
    }
    // Painting may still be pending in an open painter, so pixels are read after Finish. The
    // result refers to the live image and shows later drawing too; take a copy to compare before
    // and after.
    const QImage& Finished() {
        dc->Finish();
        return image;
    }
    // qGray weighs the channels 11, 16 and 5 out of 32, so pure red gives 87 and counts as dark
    // like black does, while white gives 255.
    bool Dark(int x, int y) { return qGray(Finished().pixel(x, y)) < 100; }
    int CountDark() {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += Dark(x, y);
        return n;
    }
    Box DarkBox() {
        Box b;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Dark(x, y)) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }

    QImage image;
    // Declared after `image`, so it is destroyed before the image it draws on.
    std::unique_ptr<QtPainterDeviceContext> dc;
};

}  // namespace DuzezEvivaDiroduv::qt::testing
