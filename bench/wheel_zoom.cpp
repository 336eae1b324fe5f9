// One notch of the mouse wheel on a line chart of 1,000,000 points (the
// zoom about the cursor and its redraw), against a plain Refresh of the same
// chart in the same run. Notches alternate in and out, so the view stays put.
// The ratio wheel / Refresh is printed after the run.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"
#include "RatioReporter.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kPoints = 1000000;

struct Chart {
    qt::QtControlSite site{nullptr, 1280 * 15, 960 * 15};
    ControlCore control{site};

    Chart() {
        std::vector<double> x(kPoints), y(kPoints);
        for (int j = 0; j < kPoints; ++j) {
            x[j] = j * 0.001;
            y[j] = std::sin(j * 0.001) * 1000 + (j % 97);
        }
        control.RegisterData({DataRow(0, x), DataRow(0, y)});
        control.ChartType(Line);
        control.AutoTicks(true);
        control.MouseZoom(true);
        control.Refresh();
    }
};

void PlainRefresh(benchmark::State& state) {
    qt::EnsureApplication();
    Chart chart;
    for (auto _ : state) chart.control.Refresh();
}

void WheelNotch(benchmark::State& state) {
    qt::EnsureApplication();
    Chart chart;
    const auto& r = chart.control.geo.PlotRect;
    const float x = (r[1] + r[2]) / 2, y = (r[3] + r[4]) / 2;
    int16_t delta = 120;
    for (auto _ : state) {
        chart.site.userWheel(platform::SurfaceId::Picture_graph, delta, 0, x, y);
        delta = static_cast<int16_t>(-delta);
    }
}

}  // namespace

BENCHMARK(PlainRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(WheelNotch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return DuzezEvivaDiroduv::bench::RunWithRatio(argc, argv, "WheelNotch", "PlainRefresh", 1.1);
}
