// Reading the graphics stream of a line chart of 100,000 points against a
// baseline loop that appends the same number of Variants (copies of the
// stream's own elements) to a vector: the least any producer of that stream
// costs. The ratio GraphicsStream / baseline is printed after the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "DuzezEvivaDiroduv/GraphControl.h"
#include "QtApplication.h"
#include "QtControlSite.h"

using namespace DuzezEvivaDiroduv;

namespace {

constexpr int kPoints = 100000;

double g_baselineSeconds = 0, g_streamSeconds = 0;

void SetUpChart(GraphControl& c) {
    VariantArray d = VariantArray::Dim2(0, 1, 0, kPoints);
    d.at(0, 0) = Variant(1.0);
    d.at(1, 0) = Variant(0.0);
    for (int j = 1; j <= kPoints; ++j) {
        const double x = j * 0.001;
        d.at(0, j) = Variant(x);
        d.at(1, j) = Variant(std::sin(x) + 0.2 * std::sin(x * 7));
    }
    c.RegisterData(d);
    c.ChartType(Line);
    c.Title("Large chart");
    c.XTickInterval(10);
    c.YTickInterval(0.2f);
}

void BaselineAppendVariants(benchmark::State& state) {
    qt::EnsureApplication();
    qt::QtControlSite site(nullptr, 9000, 6000);
    GraphControl c(site);
    SetUpChart(c);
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

// Keeps the mean time of each benchmark so the ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool mean = r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean";
            if ((r.run_type != Run::RT_Iteration && !mean) || r.iterations == 0) continue;
            // A mean over repetitions keeps the iterations of one repetition.
            const double seconds = r.real_accumulated_time / static_cast<double>(r.iterations);
            if (r.benchmark_name().rfind("BaselineAppendVariants", 0) == 0) g_baselineSeconds = seconds;
            if (r.benchmark_name().rfind("GraphicsStream", 0) == 0) g_streamSeconds = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(BaselineAppendVariants)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphicsStream)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (g_baselineSeconds > 0 && g_streamSeconds > 0)
        std::printf("GraphicsStream / baseline: %.2f (target at most 3)\n", g_streamSeconds / g_baselineSeconds);
    benchmark::Shutdown();
    return 0;
}
