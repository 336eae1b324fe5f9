// Refresh of a line chart of 1,000,000 points on a surface of 1280 by 960
// pixels with a filled square on every point, beside the same chart without
// the squares: what the markers of a line series add to its drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kPoints = 1000000;
constexpr int kWidthPixels = 1280, kHeightPixels = 960;
constexpr float kTwipsPerPixel = 15;

void Refresh(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site{nullptr, kWidthPixels * kTwipsPerPixel, kHeightPixels * kTwipsPerPixel};
    ControlCore control{site};
    std::vector<double> xs(kPoints), ys(kPoints);
    for (int j = 0; j < kPoints; ++j) {
        xs[j] = (j + 1) * 0.001;
        ys[j] = std::sin(xs[j] / 40.0) + 0.2 * std::sin(xs[j] / 7.0);
    }
    control.RegisterData(std::vector<DataRow>{{1, xs}, {0, ys}});
    control.ChartType(Line);
    // Marker 1, the filled square, on every point; 0 for none.
    control.SetSeriesOptions(1, 1, 0xA0'40'10, "signal", static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        control.Refresh();
        benchmark::DoNotOptimize(control.ovl.ChartDrawn);
    }
    if (!control.ovl.ChartDrawn) state.SkipWithError("the chart was not drawn");
}

}  // namespace

BENCHMARK(Refresh)->ArgName("marker")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
