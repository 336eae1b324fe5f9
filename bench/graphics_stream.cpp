// Reading the graphics stream of a large line chart (4 series of 5000
// points) against a baseline that only fills an array of the same variants
// and hands out a copy of it: the least any producer of that stream costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "QtApplication.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kSeries = 4;
constexpr int kPoints = 5000;

void SetUpChart(GraphControl& c) {
    VariantArray d = VariantArray::Dim2(0, kSeries, 0, kPoints);
    d.at(0, 0) = Variant(1.0);
    for (int j = 1; j <= kPoints; ++j) {
        const double x = j * 0.01;
        d.at(0, j) = Variant(x);
        for (int s = 1; s <= kSeries; ++s) d.at(s, j) = Variant(std::sin(x * s) * s);
    }
    c.RegisterData(d);
    c.ChartType(Line);
    c.Title("Large chart");
}

void BaselineFillAndCopy(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site(nullptr, 9000, 6000);
    GraphControl c(site);
    SetUpChart(c);
    int32_t n = 0;
    const Variant reference = c.GraphicsStream(n);
    const std::vector<Variant> elements(reference.Array().storage().begin(), reference.Array().storage().end());
    for (auto _ : state) {
        VariantArray out = VariantArray::Dim1(0, n);
        for (int32_t i = 1; i <= n; ++i) out.at(i) = elements[static_cast<size_t>(i)];
        Variant result(out);
        benchmark::DoNotOptimize(result);
    }
    state.counters["elements"] = n;
}

void GraphicsStream(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site(nullptr, 9000, 6000);
    GraphControl c(site);
    SetUpChart(c);
    int32_t n = 0;
    for (auto _ : state) {
        n = 0;
        Variant result = c.GraphicsStream(n);
        benchmark::DoNotOptimize(result);
    }
    state.counters["elements"] = n;
}

}  // namespace

BENCHMARK(BaselineFillAndCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphicsStream)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
