// Refresh of a line chart of one series of 1,000,000 points on a surface of
// 1280 by 960 pixels, against a baseline that maps the same points to device
// pixels with the chart's own geometry and draws the 999,999 one-pixel
// segments with a plain Bresenham into a raw 32-bit buffer (erased first, as
// Refresh erases the surface): the least any drawing of that chart can cost.
// The ratio Refresh / baseline is printed after the run. The same Refresh
// on a surface of device pixel ratio 2 (DenseRefresh: four times the pixels,
// pens two pixels wide) is timed beside them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"
#include "PlainBresenham.h"
#include "RatioReporter.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kPoints = 1000000;
constexpr int kWidthPixels = 1280, kHeightPixels = 960;
constexpr float kTwipsPerPixel = 15;

// A smooth signal: neighbouring points lie about a pixel apart, as in a
// densely sampled measurement.
double X(int j) { return j * 0.001; }
double Y(int j) { return std::sin(X(j) / 40.0) + 0.2 * std::sin(X(j) / 7.0); }

VariantArray ChartData() {
    VariantArray d = VariantArray::Dim2(0, 1, 0, kPoints);
    d.at(0, 0) = Variant(1.0);
    d.at(1, 0) = Variant(0.0);
    for (int j = 1; j <= kPoints; ++j) {
        d.at(0, j) = Variant(X(j));
        d.at(1, j) = Variant(Y(j));
    }
    return d;
}

struct Chart {
    qt::QtControlSite site{nullptr, kWidthPixels * kTwipsPerPixel, kHeightPixels * kTwipsPerPixel};
    ControlCore control{site};

    explicit Chart(double ratio = 1) {
        site.setDevicePixelRatio(ratio);
        control.RegisterData(ChartData());
        control.ChartType(Line);
        control.SetSeriesOptions(1, 1, 0xA0'40'10, "signal");
        control.XTickInterval(100);
        control.YTickInterval(0.2f);
    }
};

void Bresenham(uint32_t* buffer, int x1, int y1, int x2, int y2, uint32_t colour) {
    bench::BresenhamLine(x1, y1, x2, y2, [&](int x, int y) {
        if (x >= 0 && x < kWidthPixels && y >= 0 && y < kHeightPixels) buffer[static_cast<size_t>(y) * kWidthPixels + x] = colour;
    });
}

void BaselineBresenham(benchmark::State& state) {
    qt::EnsureApplication();
    // The chart's geometry after one drawing, so the baseline draws the same
    // segments at the same places.
    Chart chart;
    chart.control.Refresh();
    const auto& geo = chart.control.geo;
    const double left = geo.PlotRect[1], bottom = geo.PlotRect[4];
    const double viewX = geo.TransformedView[1], viewY = geo.TransformedView[3];
    const double scaleX = geo.XAxisScale, scaleY = geo.YAxisScale;

    std::vector<double> xs(kPoints + 1), ys(kPoints + 1);
    for (int j = 1; j <= kPoints; ++j) {
        xs[j] = X(j);
        ys[j] = Y(j);
    }
    std::vector<uint32_t> buffer(static_cast<size_t>(kWidthPixels) * kHeightPixels);
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), 0xFFFFFFu);
        int px = 0, py = 0;
        for (int j = 1; j <= kPoints; ++j) {
            const int x = static_cast<int>(std::lround(((xs[j] - viewX) * scaleX + left) / kTwipsPerPixel));
            const int y = static_cast<int>(std::lround((bottom - (ys[j] - viewY) * scaleY) / kTwipsPerPixel));
            if (j > 1) Bresenham(buffer.data(), px, py, x, y, 0x1040A0u);
            px = x;
            py = y;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["segments"] = kPoints - 1;
}

void Refresh(benchmark::State& state) {
    qt::EnsureApplication();
    Chart chart(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        chart.control.Refresh();
        benchmark::DoNotOptimize(chart.control.ovl.ChartDrawn);
    }
    if (!chart.control.ovl.ChartDrawn) state.SkipWithError("the chart was not drawn");
    state.counters["segments"] = kPoints - 1;
}

}  // namespace

BENCHMARK(BaselineBresenham)->Unit(benchmark::kMillisecond);
BENCHMARK(Refresh)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Refresh)->Name("DenseRefresh")->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return DuzezEvivaDiroduv::bench::RunWithRatio(argc, argv, "Refresh", "BaselineBresenham", 3);
}
