// A mouse press on a chart of one series of 1,000,000 points: the press's
// nearest-point search, whole (the handler with its selection and event) and
// alone, against a bare loop over copies of the same values that computes the
// same distances and keeps the smallest. All three run on one chart in the
// same program, so their times compare directly; the handler should take at
// most three times the loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kPoints = 1000000;

// The chart is registered and drawn once for all the benchmarks.
struct Chart {
    qt::QtControlSite site;
    ControlCore control{site};
    float x = 0, y = 0;  // a press in the middle of the plot rectangle

    Chart() {
        VariantArray d = VariantArray::Dim2(0, 1, 0, kPoints);
        for (int j = 1; j <= kPoints; ++j) {
            const double x = j * 1e-4;
            d.at(0, j) = Variant(x);
            d.at(1, j) = Variant(std::sin(x) * 10);
        }
        control.RegisterData(d);
        control.Refresh();
        x = (control.geo.PlotRect[1] + control.geo.PlotRect[2]) / 2;
        y = (control.geo.PlotRect[3] + control.geo.PlotRect[4]) / 2;
    }
};

Chart& TheChart() {
    qt::EnsureApplication();
    static const std::unique_ptr<Chart> chart = std::make_unique<Chart>();
    return *chart;
}

void BareLoop(benchmark::State& state) {
    Chart& ch = TheChart();
    const ControlCore& c = ch.control;
    std::vector<double> xs(kPoints), ys(kPoints);
    for (int j = 1; j <= kPoints; ++j) {
        xs[j - 1] = c.store.XData.at(1, j);
        ys[j - 1] = c.store.YData.at(1, j);
    }
    const double left = c.geo.PlotRect[1], bottom = c.geo.PlotRect[4];
    const double tx = c.geo.TransformedView[1], ty = c.geo.TransformedView[3];
    const double sx = c.geo.XAxisScale, sy = c.geo.YAxisScale;
    const double x = ch.x, y = ch.y;
    for (auto _ : state) {
        float best = 1e32f;
        int32_t at = 0;
        for (int j = 0; j < kPoints; ++j) {
            const double dx = x - (left + (xs[j] - tx) * sx);
            const double dy = y - (bottom - (ys[j] - ty) * sy);
            const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
            if (d < best) {
                best = d;
                at = j;
            }
        }
        benchmark::DoNotOptimize(best);
        benchmark::DoNotOptimize(at);
    }
    state.counters["points"] = kPoints;
}

void NearestPointSearch(benchmark::State& state) {
    Chart& ch = TheChart();
    bool found = false;
    for (auto _ : state) {
        int32_t g = 0, s = 0, p = 0;
        double px = 0, py = 0;
        found = ch.control.FindNearestPoint(ch.x, ch.y, g, s, p, px, py);
        benchmark::DoNotOptimize(p);
    }
    if (!found) state.SkipWithError("no point was found");
    state.counters["points"] = kPoints;
}

void MouseDownHandler(benchmark::State& state) {
    Chart& ch = TheChart();
    for (auto _ : state) {
        int16_t button = 1, shift = 0;
        float x = ch.x, y = ch.y;
        ch.control.UserControl_MouseDown(button, shift, x, y);
    }
    state.counters["points"] = kPoints;
}

}  // namespace

BENCHMARK(BareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(NearestPointSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(MouseDownHandler)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
