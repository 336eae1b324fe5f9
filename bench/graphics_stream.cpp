// Reading the graphics stream of a line chart of 100,000 points against a
// baseline loop that appends the same number of Variants (copies of the
// stream's own elements) to a vector: the least any producer of that stream
// costs. The ratio GraphicsStream / baseline is printed after the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"
#include "RatioReporter.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kPoints = 100000;

struct Chart {
    qt::QtControlSite site{nullptr, 9000, 6000};
    ControlCore control{site};

    Chart() {
        VariantArray d = VariantArray::Dim2(0, 1, 0, kPoints);
        d.at(0, 0) = Variant(1.0);
        d.at(1, 0) = Variant(0.0);
        for (int j = 1; j <= kPoints; ++j) {
            const double x = j * 0.001;
            d.at(0, j) = Variant(x);
            d.at(1, j) = Variant(std::sin(x) + 0.2 * std::sin(x * 7));
        }
        control.RegisterData(d);
        control.ChartType(Line);
        control.Title("Large chart");
        control.XTickInterval(10);
        control.YTickInterval(0.2f);
    }
};

void BaselineAppendVariants(benchmark::State& state) {
    qt::EnsureApplication();
    Chart chart;
    ControlCore& c = chart.control;
    int32_t n = 0;
    const Variant reference = c.GraphicsStream(n);
    const std::vector<Variant> elements(reference.Array().storage().begin(), reference.Array().storage().end());
    for (auto _ : state) {
        std::vector<Variant> out;
        for (int32_t i = 1; i <= n; ++i) out.push_back(elements[static_cast<size_t>(i)]);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["elements"] = n;
}

void GraphicsStream(benchmark::State& state) {
    qt::EnsureApplication();
    Chart chart;
    ControlCore& c = chart.control;
    int32_t n = 0;
    for (auto _ : state) {
        n = 0;
        Variant result = c.GraphicsStream(n);
        benchmark::DoNotOptimize(result);
    }
    state.counters["elements"] = n;
}

}  // namespace

BENCHMARK(BaselineAppendVariants)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphicsStream)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatio(argc, argv, "GraphicsStream", "BaselineAppendVariants", 3);
}
