// Many short lines on a raster image: through the device context (a pen
// made, selected and deleted per line, the GDI-style pixel walk written into
// the image) against a bare QPainter drawLine loop with a pen per line.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "QtApplication.h"
#include "platform/qt/QtPainterDeviceContext.h"

namespace {
using DuzezEvivaDiroduv::platform::DevicePoint;
using DuzezEvivaDiroduv::platform::LogPen;

constexpr int kSize = 1000;

// A polyline of short steps wandering over the image, as a dense series draws.
std::vector<DevicePoint> Path(int count) {
    std::vector<DevicePoint> pts;
    pts.reserve(count + 1);
    uint32_t seed = 12345;
    int x = kSize / 2, y = kSize / 2;
    for (int i = 0; i <= count; ++i) {
        seed = seed * 1103515245u + 12345u;
        x = std::clamp(x + static_cast<int>((seed >> 16) % 21) - 10, 0, kSize - 1);
        y = std::clamp(y + static_cast<int>((seed >> 8) % 21) - 10, 0, kSize - 1);
        pts.push_back({x, y});
    }
    return pts;
}

void DeviceContextLines(benchmark::State& state) {
    DuzezEvivaDiroduv::qt::EnsureApplication();
    const auto pts = Path(static_cast<int>(state.range(0)));
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    DuzezEvivaDiroduv::qt::QtPainterDeviceContext dc(&image);
    for (auto _ : state) {
        // Pen per line, as the control's line procedure does.
        for (size_t i = 1; i < pts.size(); ++i) {
            auto pen = dc.CreatePenIndirect(LogPen{0, 1, 0, static_cast<int32_t>(i & 0xFFFFFF)});
            auto old = dc.SelectObject(pen);
            dc.MoveToEx(pts[i - 1].x, pts[i - 1].y);
            dc.LineTo(pts[i].x, pts[i].y);
            dc.SelectObject(old);
            dc.DeleteObject(pen);
        }
        dc.Finish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlainQPainterLines(benchmark::State& state) {
    DuzezEvivaDiroduv::qt::EnsureApplication();
    const auto pts = Path(static_cast<int>(state.range(0)));
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter p(&image);
        for (size_t i = 1; i < pts.size(); ++i) {
            p.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(i & 0xFFFFFF)), 0));
            p.drawLine(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
}  // namespace

BENCHMARK(DeviceContextLines)->Arg(1000)->Arg(20000);
BENCHMARK(PlainQPainterLines)->Arg(1000)->Arg(20000);

BENCHMARK_MAIN();
