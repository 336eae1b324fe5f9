// graphctl render of a 1,000,000-row, 3-column table whose dialect must be
// found (semicolons, decimal commas) against the same numbers in plain comma
// form, and one whose X column holds ISO date-times against the same instants
// as epoch seconds, each as its own process as users run it; and the plain
// file drawn by gnuplot's whole process, where gnuplot is installed.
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

enum class Kind { Plain, European, Dates, Epoch };

// The table in one of four forms: "x,y,z" with points, "x;y;z" with
// commas, or "x,y,z" with X a date-time a millisecond per row, written as
// ISO text or as epoch seconds.
const std::string& Table(Kind kind) {
    static const auto make = [](Kind k) {
        const char* names[] = {"ded-bench-plain.csv", "ded-bench-eu.csv", "ded-bench-dates.csv", "ded-bench-epoch.csv"};
        const char* name = names[static_cast<int>(k)];
        std::string p = (std::filesystem::temp_directory_path() / name).string();
        std::ofstream out(p);
        out << (k == Kind::European ? "t;signal;reference\n" : "t,signal,reference\n");
        char line[128];
        for (int i = 0; i < kRows; ++i) {
            const double t = i * 0.001;
            char x[40];
            const int sec = i / 1000;
            if (k == Kind::Dates)
                std::snprintf(x, sizeof x, "2026-03-04T%02d:%02d:%02d.%03d", sec / 3600, sec / 60 % 60, sec % 60, i % 1000);
            else
                std::snprintf(x, sizeof x, "%.3f", k == Kind::Epoch ? 1772582400 + t : t);
            std::snprintf(line, sizeof line, "%s,%.6f,%.6f\n", x, std::sin(t) * 10 + (i % 7) * 0.1, std::cos(t) * 5);
            if (k == Kind::European)
                for (char* c = line; *c; ++c) *c = *c == ',' ? ';' : *c == '.' ? ',' : *c;
            out << line;
        }
        return p;
    };
    static const std::string paths[] = {make(Kind::Plain), make(Kind::European), make(Kind::Dates), make(Kind::Epoch)};
    return paths[static_cast<int>(kind)];
}

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

// Every kind drawn on a linear X axis, so that only the reading differs.
void Render(benchmark::State& state, Kind kind) {
    const std::string out = (std::filesystem::temp_directory_path() / "ded-bench-dialect.png").string();
    const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen '") + DED_GRAPHCTL + "' render '" + Table(kind) +
                            "' -o '" + out + "' --type line --x-type linear >/dev/null 2>&1";
    for (auto _ : state)
        if (!Run(cmd)) state.SkipWithError("graphctl render failed");
}

void PlainComma(benchmark::State& state) { Render(state, Kind::Plain); }
void SemicolonDecimalComma(benchmark::State& state) { Render(state, Kind::European); }
void IsoDateTimes(benchmark::State& state) { Render(state, Kind::Dates); }
void EpochSeconds(benchmark::State& state) { Render(state, Kind::Epoch); }

void Gnuplot(benchmark::State& state) {
    if (!Run("command -v gnuplot >/dev/null 2>&1")) {
        state.SkipWithError("gnuplot is not installed (apt-get install gnuplot-nox)");
        return;
    }
    const std::string out = (std::filesystem::temp_directory_path() / "ded-bench-gnuplot.png").string();
    const std::string cmd = "gnuplot -e \"set terminal png size 800,600; set output '" + out +
                            "'; set datafile separator ','; plot '" + Table(Kind::Plain) +
                            "' using 1:2 with lines, '' using 1:3 with lines\" >/dev/null 2>&1";
    for (auto _ : state)
        if (!Run(cmd)) state.SkipWithError("gnuplot failed");
}

}  // namespace

BENCHMARK(PlainComma)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SemicolonDecimalComma)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IsoDateTimes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EpochSeconds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Gnuplot)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    // Three ratios from one run: the found dialect against the plain file,
    // the date-times against the same instants in seconds, and the plain
    // file against gnuplot.
    benchmark::Initialize(&argc, argv);
    DuzezEvivaDiroduv::bench::RatioReporter reporter("SemicolonDecimalComma", "PlainComma");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(1.5);
    reporter.PrintRatio("IsoDateTimes/iterations:3", "EpochSeconds/iterations:3", 1.3);
    reporter.PrintRatio("PlainComma/iterations:3", "Gnuplot/iterations:3", 1.2);
    benchmark::Shutdown();
    return 0;
}
