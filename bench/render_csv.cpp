// graphctl render of a 1,000,000-row CSV to PNG, against reading the same
// file's numbers with a plain loop. The render runs as users run it, as its
// own process; the counters split its time into reading the numbers (the
// plain loop's share) and the rest (registering, drawing, writing the PNG).
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

const std::string& CsvFile() {
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "ded-bench-1m.csv").string();
        std::ofstream out(p);
        out << "t,signal,reference\n";
        for (int i = 0; i < 1000000; ++i) {
            double t = i * 0.001;
            out << t << ',' << (std::sin(t) * 10 + (i % 7) * 0.1) << ',' << (std::cos(t) * 5) << '\n';
        }
        return p;
    }();
    return path;
}

void PlainRead(benchmark::State& state) {
    const std::string& path = CsvFile();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "r");
        char line[256];
        double sum = 0;
        std::fgets(line, sizeof line, f);  // header
        while (std::fgets(line, sizeof line, f)) {
            char* p = line;
            for (int c = 0; c < 3; ++c) {
                sum += std::strtod(p, &p);
                if (*p == ',') ++p;
            }
        }
        std::fclose(f);
        benchmark::DoNotOptimize(sum);
    }
}

// The phases graphctl reports with --timings ("read data 231 ms, ..."), summed over runs.
void AddPhases(const std::string& report, std::map<std::string, double>& phases) {
    size_t at = report.find("timings: ");
    if (at == std::string::npos) return;
    std::string rest = report.substr(at + 9);
    size_t pos = 0;
    while (pos < rest.size()) {
        size_t end = rest.find(", ", pos);
        std::string item = rest.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        size_t ms = item.rfind(" ms");
        size_t num = item.rfind(' ', ms - 1);
        if (ms != std::string::npos && num != std::string::npos)
            phases[item.substr(0, num)] += std::atof(item.substr(num + 1, ms - num - 1).c_str());
        if (end == std::string::npos) break;
        pos = end + 2;
    }
}

void RenderToPng(benchmark::State& state) {
    const std::string& path = CsvFile();
    std::string out = (std::filesystem::temp_directory_path() / "ded-bench-1m.png").string();
    std::string cmd = std::string("QT_QPA_PLATFORM=offscreen '") + DED_GRAPHCTL + "' render '" + path + "' -o '" +
                      out + "' --type line --timings 2>&1 >/dev/null";
    std::map<std::string, double> phases;
    for (auto _ : state) {
        std::FILE* p = popen(cmd.c_str(), "r");
        std::string report;
        char buf[512];
        while (p && std::fgets(buf, sizeof buf, p)) report += buf;
        if (!p || pclose(p) != 0) {
            state.SkipWithError("graphctl render failed");
            break;
        }
        AddPhases(report, phases);
    }
    // Where the time goes, in milliseconds per run (the rest is process start and exit).
    for (const auto& [phase, ms] : phases)
        state.counters[phase + " ms"] = benchmark::Counter(ms / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(RenderToPng)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
