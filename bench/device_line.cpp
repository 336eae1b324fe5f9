// Many short and long lines on a raster image: the control's DeviceLine
// (clip, map, pen made and deleted per line, one-pixel lines walked as GDI
// walks them) against a plain QPainter loop on an image of the same size.
// The fair baseline sets the pen for every line, as a chart's lines each
// carry their own colour; the loop with one pen for all is shown alongside.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <random>
#include <vector>

#include "ControlOnRaster.h"
#include "QtApplication.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;
constexpr int kLines = 10000;

struct Line {
    float x1, y1, x2, y2;
    int32_t colour;
};

// The same lines for every contender: mostly short segments as in a line
// chart, some across the whole image, a few reaching outside it.
const std::vector<Line>& Lines() {
    static const std::vector<Line> lines = [] {
        std::mt19937 rng(12345);
        std::uniform_real_distribution<float> x(0, kWidth - 1), y(0, kHeight - 1), step(-12, 12);
        std::uniform_real_distribution<float> wide(-200, kWidth + 200);
        std::vector<Line> v;
        for (int i = 0; i < kLines; ++i) {
            Line l;
            if (i % 10 == 0) {
                l = {wide(rng), wide(rng), wide(rng), wide(rng), 0};
            } else {
                l.x1 = x(rng);
                l.y1 = y(rng);
                l.x2 = l.x1 + step(rng);
                l.y2 = l.y1 + step(rng);
            }
            l.colour = static_cast<int32_t>(rng() & 0xFFFFFF);
            v.push_back(l);
        }
        return v;
    }();
    return lines;
}

void QPainterPenPerLine(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto& lines = Lines();
    for (auto _ : state) {
        QPainter p(&image);
        for (const Line& l : lines) {
            p.setPen(QPen(bench::PackedColour(l.colour), 0));
            p.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void QPainterOnePen(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto& lines = Lines();
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 0));
        for (const Line& l : lines) p.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void DeviceLine(benchmark::State& state) {
    qt::EnsureApplication();
    bench::ControlOnRaster raster(kWidth, kHeight);
    const auto& lines = Lines();
    for (auto _ : state) {
        for (const Line& l : lines) raster.control.DeviceLine(l.x1, l.y1, l.x2, l.y2, l.colour, 1);
        raster.dc.Finish();
        benchmark::DoNotOptimize(raster.image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

BENCHMARK(QPainterPenPerLine)->Unit(benchmark::kMillisecond);
BENCHMARK(QPainterOnePen)->Unit(benchmark::kMillisecond);
BENCHMARK(DeviceLine)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qt::EnsureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
