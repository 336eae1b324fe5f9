// Lines and polygon outlines of a wide pen (the crosses and hollow squares
// of markers) are copied from stamps of QPainter's stroke made once per
// shape. Wherever a shape lies, also across the edges, its pixels must be
// those QPainter itself gives that stroke there.
#include <QPainter>
#include <QPainterPath>
#include <random>
#include <string>
#include <vector>

#include "QtDeviceFixture.h"

namespace DuzezEvivaDiroduv::qt::testing {
namespace {

constexpr int kW = 160, kH = 120;

struct Shape {
    std::vector<DevicePoint> points;  // relative to where the shape is placed
    bool closed;
};

// QPainter's aliased round-ended stroke of the shape at `at`, as a wide pen strokes.
void PaintedByQt(QImage& image, const Shape& shape, DevicePoint at, int width, QColor colour) {
    QPainter p(&image);
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath path;
    path.moveTo(at.x + shape.points[0].x, at.y + shape.points[0].y);
    for (size_t i = 1; i < shape.points.size(); ++i)
        path.lineTo(at.x + shape.points[i].x, at.y + shape.points[i].y);
    if (shape.closed) path.closeSubpath();
    p.drawPath(path);
}

// The same through the device's wide pen.
void DrawnByDevice(QtPainterDeviceContext& dc, const Shape& shape, DevicePoint at, int width, int32_t colour) {
    const GdiHandle pen = dc.CreatePenIndirect(LogPen{0, width, 0, colour});
    const GdiHandle displaced = dc.SelectObject(pen);
    std::vector<DevicePoint> placed;
    for (const DevicePoint& d : shape.points) placed.push_back({at.x + d.x, at.y + d.y});
    if (shape.closed) {
        dc.Polygon(placed.data(), static_cast<int32_t>(placed.size()));
    } else {
        dc.MoveToEx(placed[0].x, placed[0].y);
        for (size_t i = 1; i < placed.size(); ++i) dc.LineTo(placed[i].x, placed[i].y);
    }
    dc.SelectObject(displaced);
    dc.DeleteObject(pen);
}

class WideStrokeStamps : public QtDeviceTest {};

TEST_F(WideStrokeStamps, EveryPlacementGivesQPaintersOwnStroke) {
    std::mt19937 rng(19);
    const auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<std::pair<std::string, Shape>> shapes;
    for (int size : {0, 1, 2, 3, 7, 12, 25}) {
        const std::string n = std::to_string(size);
        shapes.push_back({"diagonal " + n, {{{-size, -size}, {size, size}}, false}});
        shapes.push_back({"upright " + n, {{{0, -size}, {0, size + 1}}, false}});
        shapes.push_back({"across " + n, {{{-size, 0}, {size + 1, 0}}, false}});
        shapes.push_back({"hollow square " + n, {{{-size, -size}, {size, -size}, {size, size}, {-size, size}}, true}});
    }
    shapes.push_back({"steep", {{{0, 0}, {3, 17}}, false}});
    shapes.push_back({"bent", {{{0, 0}, {9, 4}, {2, 11}, {-6, 3}}, false}});
    shapes.push_back({"triangle", {{{0, 0}, {13, 5}, {4, 14}}, true}});
    for (const auto& [what, shape] : shapes)
        for (int width : {2, 3, 4, 5, 8, 13}) {
            SCOPED_TRACE(what + ", width " + std::to_string(width));
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                QImage expected = Gradient(kW, kH, format), drawn = expected;
                {
                    QtPainterDeviceContext dc(&drawn);
                    // Inside, on the edges and corners, and partly beyond them.
                    for (int k = 0; k < 40; ++k) {
                        const DevicePoint at = k < 30 ? DevicePoint{coord(0, kW - 1), coord(0, kH - 1)}
                                                      : DevicePoint{coord(-8, 8) + (k % 2) * kW, coord(-8, kH + 8)};
                        const int32_t colour = (0x305070 * (k + 1)) & 0xFFFFFF;
                        PaintedByQt(expected, shape, at, width,
                                    QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
                        DrawnByDevice(dc, shape, at, width, colour);
                    }
                    dc.Finish();
                }
                int different = 0;
                for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) different += expected.pixel(x, y) != drawn.pixel(x, y);
                EXPECT_EQ(different, 0) << (format == QImage::Format_RGB32 ? "RGB32" : "premultiplied");
            }
        }
}

}  // namespace
}  // namespace DuzezEvivaDiroduv::qt::testing
