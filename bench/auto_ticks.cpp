// A line chart of 1,000 points on 800 by 600 pixels drawn with the tick
// steps chosen by the control against the same chart with those steps fixed
// by the host (the same ticks): what the automatic choice adds to a frame.
// The ratio automatic / fixed is printed after the run.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"
#include "RatioReporter.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kPoints = 1000;
constexpr float kWidthTwips = 800 * 15, kHeightTwips = 600 * 15;

VariantArray ChartData() {
    VariantArray d = VariantArray::Dim2(0, 1, 0, kPoints);
    d.at(0, 0) = Variant(1.0);
    d.at(1, 0) = Variant(0.0);
    for (int j = 1; j <= kPoints; ++j) {
        d.at(0, j) = Variant(j * 0.37);
        d.at(1, j) = Variant(std::sin(j * 0.01) * 0.68 - 0.3);
    }
    return d;
}

struct Chart {
    qt::QtControlSite site{nullptr, kWidthTwips, kHeightTwips};
    ControlCore control{site};

    explicit Chart(bool automatic) {
        control.RegisterData(ChartData());
        control.ChartType(Line);
        control.AutoTicks(true);
        control.Refresh();
        if (!automatic) {
            // The steps the control chose, now the host's: the same ticks.
            control.XTickInterval(control.XTickStep());
            control.YTickInterval(control.YTickStep());
            control.AutoTicks(false);
        }
    }
};

void Draw(benchmark::State& state, bool automatic) {
    qt::EnsureApplication();
    Chart chart(automatic);
    for (auto _ : state) {
        chart.control.Refresh();
        benchmark::DoNotOptimize(chart.control.ovl.ChartDrawn);
    }
    if (!chart.control.ovl.ChartDrawn) state.SkipWithError("the chart was not drawn");
}

void FixedSteps(benchmark::State& state) { Draw(state, false); }
void AutomaticSteps(benchmark::State& state) { Draw(state, true); }

}  // namespace

BENCHMARK(FixedSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(AutomaticSteps)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return DuzezEvivaDiroduv::bench::RunWithRatio(argc, argv, "AutomaticSteps", "FixedSteps", 1.2);
}
