// A full Refresh of a large line chart (4 series of 5000 points on a surface
// of 600 by 400 pixels) against a baseline that only erases a plain pixel
// buffer and draws the same lines into it with Bresenham's algorithm: the
// least any drawing of that picture can cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "QtApplication.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kSeries = 4;
constexpr int kPoints = 5000;
constexpr float kWidthTwips = 9000, kHeightTwips = 6000;  // 600 x 400 pixels

VariantArray ChartData() {
    VariantArray d = VariantArray::Dim2(0, kSeries, 0, kPoints);
    d.at(0, 0) = Variant(1.0);
    for (int j = 1; j <= kPoints; ++j) {
        const double x = j * 0.01;
        d.at(0, j) = Variant(x);
        for (int s = 1; s <= kSeries; ++s) d.at(s, j) = Variant(std::sin(x * s) * s + 0.3 * std::cos(x * 37.0));
    }
    return d;
}

void SetUpChart(GraphControl& c) {
    c.RegisterData(ChartData());
    c.ChartType(Line);
    c.Title("Large chart");
    c.XAxisLabel("x");
    c.YAxisLabel("y");
}

struct PixelLine {
    int x1, y1, x2, y2;
    uint32_t colour;
};

// The lines of the chart in device pixels, as its graphics stream gives them.
std::vector<PixelLine> ChartLines() {
    qt::QtControlSite site(nullptr, kWidthTwips, kHeightTwips);
    GraphControl c(site);
    SetUpChart(c);
    int32_t n = 0;
    Variant stream = c.GraphicsStream(n);
    const VariantArray& a = stream.Array();
    std::vector<PixelLine> lines;
    const int length[15] = {0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 7, 5, 7, 8, 5};
    for (int32_t i = 1; i <= n;) {
        const int kind = a.at(i).AsInteger();
        if (kind == 10) {
            auto px = [&](int k) { return static_cast<int>(std::lround(a.at(i + k).AsSingle() / 15)); };
            lines.push_back({px(1), px(2), px(3), px(4), static_cast<uint32_t>(a.at(i + 5).AsLong())});
        }
        if (kind < 1 || kind > 14 || length[kind] == 0) break;
        i += length[kind];
    }
    return lines;
}

void Bresenham(std::vector<uint32_t>& buffer, int width, int height, const PixelLine& l) {
    int x = l.x1, y = l.y1;
    const int dx = std::abs(l.x2 - l.x1), dy = -std::abs(l.y2 - l.y1);
    const int sx = l.x1 < l.x2 ? 1 : -1, sy = l.y1 < l.y2 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        if (x >= 0 && x < width && y >= 0 && y < height) buffer[static_cast<size_t>(y) * width + x] = l.colour;
        if (x == l.x2 && y == l.y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void BaselineBresenham(benchmark::State& state) {
    qt::EnsureApplication();
    const std::vector<PixelLine> lines = ChartLines();
    const int width = static_cast<int>(kWidthTwips / 15), height = static_cast<int>(kHeightTwips / 15);
    std::vector<uint32_t> buffer(static_cast<size_t>(width) * height);
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), 0xFFFFFFu);
        for (const PixelLine& l : lines) Bresenham(buffer, width, height, l);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

void Refresh(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site(nullptr, kWidthTwips, kHeightTwips);
    GraphControl c(site);
    SetUpChart(c);
    for (auto _ : state) {
        c.Refresh();
        benchmark::DoNotOptimize(c.ovl.ChartDrawn);
    }
    if (!c.ovl.ChartDrawn) state.SkipWithError("the chart was not drawn");
}

}  // namespace

BENCHMARK(BaselineBresenham)->Unit(benchmark::kMillisecond);
BENCHMARK(Refresh)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
