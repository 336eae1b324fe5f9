// graphctl render of a 1,000,000-row, 3-column table whose dialect must be
// found (semicolons, decimal commas) against the same numbers in plain comma
// form, each as its own process as users run it; and the plain file drawn
// by gnuplot's whole process, where gnuplot is installed.
// The ratios are printed after the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RatioReporter.h"

namespace {

constexpr int kRows = 1000000;

// The table in one of two dialects: "x,y,z" with points, or "x;y;z" with commas.
const std::string& Table(bool european) {
    static const auto make = [](bool eu) {
        std::string p = (std::filesystem::temp_directory_path() / (eu ? "ded-bench-eu.csv" : "ded-bench-plain.csv")).string();
        std::ofstream out(p);
        out << (eu ? "t;signal;reference\n" : "t,signal,reference\n");
        char line[128];
        for (int i = 0; i < kRows; ++i) {
            const double t = i * 0.001;
            std::snprintf(line, sizeof line, "%.3f,%.6f,%.6f\n", t, std::sin(t) * 10 + (i % 7) * 0.1, std::cos(t) * 5);
            if (eu)
                for (char* c = line; *c; ++c) *c = *c == ',' ? ';' : *c == '.' ? ',' : *c;
            out << line;
        }
        return p;
    };
    static const std::string plain = make(false), eu = make(true);
    return european ? eu : plain;
}

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

void Render(benchmark::State& state, bool european) {
    const std::string out = (std::filesystem::temp_directory_path() / "ded-bench-dialect.png").string();
    const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen '") + DED_GRAPHCTL + "' render '" + Table(european) +
                            "' -o '" + out + "' --type line >/dev/null 2>&1";
    for (auto _ : state)
        if (!Run(cmd)) state.SkipWithError("graphctl render failed");
}

void PlainComma(benchmark::State& state) { Render(state, false); }
void SemicolonDecimalComma(benchmark::State& state) { Render(state, true); }

void Gnuplot(benchmark::State& state) {
    if (!Run("command -v gnuplot >/dev/null 2>&1")) {
        state.SkipWithError("gnuplot is not installed (apt-get install gnuplot-nox)");
        return;
    }
    const std::string out = (std::filesystem::temp_directory_path() / "ded-bench-gnuplot.png").string();
    const std::string cmd = "gnuplot -e \"set terminal png size 800,600; set output '" + out +
                            "'; set datafile separator ','; plot '" + Table(false) +
                            "' using 1:2 with lines, '' using 1:3 with lines\" >/dev/null 2>&1";
    for (auto _ : state)
        if (!Run(cmd)) state.SkipWithError("gnuplot failed");
}

}  // namespace

BENCHMARK(PlainComma)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SemicolonDecimalComma)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Gnuplot)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Two ratios from one run: the found dialect against the plain file, and
    // the plain file against gnuplot.
    benchmark::Initialize(&argc, argv);
    DuzezEvivaDiroduv::bench::RatioReporter reporter("SemicolonDecimalComma", "PlainComma");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(1.5);
    reporter.PrintRatio("PlainComma/iterations:3", "Gnuplot/iterations:3", 1.2);
    benchmark::Shutdown();
    return 0;
}
