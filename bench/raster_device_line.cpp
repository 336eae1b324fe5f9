// A million short segments, each in its own colour with a one-pixel pen, on a
// 1280 x 960 image: the control's DeviceLine against a bare QPainter loop
// that sets a pen before every drawLine. The segments wander over the image
// as a dense line series does; both contenders draw the same device points.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "ControlOnRaster.h"
#include "QtApplication.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
constexpr int kSegments = 1000000;

struct Segment {
    int x1, y1, x2, y2;
    int32_t colour;
};

const std::vector<Segment>& Segments() {
    static const std::vector<Segment> segments = [] {
        std::vector<Segment> v;
        v.reserve(kSegments);
        uint32_t seed = 2024;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        int x = kWidth / 2, y = kHeight / 2;
        for (int i = 0; i < kSegments; ++i) {
            const int nx = std::clamp(x + static_cast<int>(next() >> 16) % 13 - 6, 0, kWidth - 1);
            const int ny = std::clamp(y + static_cast<int>(next() >> 16) % 13 - 6, 0, kHeight - 1);
            v.push_back({x, y, nx, ny, static_cast<int32_t>(next() >> 8 & 0xFFFFFF)});
            x = nx;
            y = ny;
        }
        return v;
    }();
    return segments;
}

void QPainterPenPerSegment(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto& segments = Segments();
    for (auto _ : state) {
        QPainter p(&image);
        for (const Segment& s : segments) {
            p.setPen(QPen(bench::PackedColour(s.colour), 0));
            p.drawLine(s.x1, s.y1, s.x2, s.y2);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}

void DeviceLineOnePixel(benchmark::State& state) {
    bench::ControlOnRaster raster(kWidth, kHeight);
    const auto& segments = Segments();
    for (auto _ : state) {
        for (const Segment& s : segments)
            raster.control.DeviceLine(static_cast<float>(s.x1), static_cast<float>(s.y1), static_cast<float>(s.x2),
                                      static_cast<float>(s.y2), s.colour, 1);
        raster.dc.Finish();
        benchmark::DoNotOptimize(raster.image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kSegments);
}

}  // namespace

BENCHMARK(QPainterPenPerSegment)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceLineOnePixel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qt::EnsureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
