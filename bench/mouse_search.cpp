// The nearest-point search of a mouse press over a large data set (8 series
// of 20000 points) against a plain loop over copies of the same values that
// only maps each point and keeps the smallest distance.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "QtApplication.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kSeries = 8;
constexpr int kPoints = 20000;

VariantArray ChartData() {
    VariantArray d = VariantArray::Dim2(0, kSeries, 0, kPoints);
    for (int j = 1; j <= kPoints; ++j) {
        const double x = j * 0.01;
        d.at(0, j) = Variant(x);
        for (int s = 1; s <= kSeries; ++s) d.at(s, j) = Variant(std::sin(x * s) * s);
    }
    return d;
}

// A press in the middle of the plot rectangle.
void PressPoint(const GraphControl& c, float& x, float& y) {
    x = (c.geo.PlotRect[1] + c.geo.PlotRect[2]) / 2;
    y = (c.geo.PlotRect[3] + c.geo.PlotRect[4]) / 2;
}

void PlainLoop(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site;
    GraphControl c(site);
    c.RegisterData(ChartData());
    c.Refresh();
    std::vector<double> xs(kPoints);
    std::vector<std::vector<double>> ys(kSeries, std::vector<double>(kPoints));
    for (int j = 1; j <= kPoints; ++j) {
        xs[j - 1] = c.store.XData.at(1, j);
        for (int s = 1; s <= kSeries; ++s) ys[s - 1][j - 1] = c.store.YData.at(s, j);
    }
    const double left = c.geo.PlotRect[1], bottom = c.geo.PlotRect[4];
    const double tx = c.geo.TransformedView[1], ty = c.geo.TransformedView[3];
    const double sx = c.geo.XAxisScale, sy = c.geo.YAxisScale;
    float x, y;
    PressPoint(c, x, y);
    for (auto _ : state) {
        double best = 1e32;
        for (const std::vector<double>& row : ys)
            for (int j = 0; j < kPoints; ++j) {
                const double dx = x - (left + (xs[j] - tx) * sx);
                const double dy = y - (bottom - (row[j] - ty) * sy);
                best = std::min(best, std::sqrt(dx * dx + dy * dy));
            }
        benchmark::DoNotOptimize(best);
    }
    state.counters["points"] = kSeries * kPoints;
}

void NearestPointSearch(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site;
    GraphControl c(site);
    c.RegisterData(ChartData());
    c.Refresh();
    float x, y;
    PressPoint(c, x, y);
    bool found = false;
    for (auto _ : state) {
        int32_t g = 0, s = 0, p = 0;
        double px = 0, py = 0;
        found = c.FindNearestPoint(x, y, g, s, p, px, py);
        benchmark::DoNotOptimize(p);
    }
    if (!found) state.SkipWithError("no point was found");
    state.counters["points"] = kSeries * kPoints;
}

}  // namespace

BENCHMARK(PlainLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(NearestPointSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
