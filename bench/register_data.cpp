// RegisterData of one group of 10 series by 100,000 points (an 11 by
// 100,001 array), against a plain loop that reads the same array into a
// vector of doubles. The registration also reads the row structure, checks
// each cell and transforms it, and resets the markers; it should stay within
// four times the plain loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/ControlCore.h"
#include "QtApplication.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int32_t kSeries = 10;
constexpr int32_t kPoints = 100000;

const VariantArray& Data() {
    static const VariantArray data = [] {
        VariantArray a = VariantArray::Dim2(0, kSeries, 0, kPoints);
        a.at(0, 0) = Variant(1.0);
        for (int32_t j = 1; j <= kPoints; ++j) a.at(0, j) = Variant(j * 0.01);
        for (int32_t s = 1; s <= kSeries; ++s) {
            a.at(s, 0) = Variant(0.0);
            for (int32_t j = 1; j <= kPoints; ++j) a.at(s, j) = Variant(std::sin(j * 0.001 * s));
        }
        return a;
    }();
    return data;
}

void PlainCopy(benchmark::State& state) {
    const VariantArray& data = Data();
    std::vector<double> x(kPoints), y(static_cast<size_t>(kSeries) * kPoints);
    for (auto _ : state) {
        const Variant* cell = data.data();
        for (int32_t j = 1; j <= kPoints; ++j) x[j - 1] = cell[j].AsDouble();
        for (int32_t s = 1; s <= kSeries; ++s) {
            const Variant* row = cell + static_cast<int64_t>(s) * (kPoints + 1);
            double* out = &y[static_cast<size_t>(s - 1) * kPoints];
            for (int32_t j = 1; j <= kPoints; ++j) out[j - 1] = row[j].AsDouble();
        }
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (kSeries + 1) * int64_t{kPoints});
}

void Register(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site;
    ControlCore control(site);
    const VariantArray& data = Data();
    control.RegisterData(data);  // the store is sized once, as for a host that re-registers
    for (auto _ : state) {
        control.RegisterData(data);
        benchmark::DoNotOptimize(control.store.YData.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (kSeries + 1) * int64_t{kPoints});
}

// The first registration of a new instance, which also creates the tables.
void RegisterFirst(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site;
    const VariantArray& data = Data();
    for (auto _ : state) {
        state.PauseTiming();
        auto control = std::make_unique<ControlCore>(site);
        state.ResumeTiming();
        control->RegisterData(data);
        benchmark::DoNotOptimize(control->store.YData.data());
        benchmark::ClobberMemory();
        state.PauseTiming();
        control.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * (kSeries + 1) * int64_t{kPoints});
}

}  // namespace

BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(Register)->Unit(benchmark::kMillisecond);
BENCHMARK(RegisterFirst)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
