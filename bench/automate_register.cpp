// RegisterData of 1,000,000 points (two rows of numbers, about 16 MB of
// JSON on one line) through `graphctl automate`, run as a host runs it: its
// own process, fed the line on standard input. The counters give the
// process's peak resident memory and that memory per point beyond an idle
// session's, the figure the bridge is held to beside graphctl render.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kPoints = 1000000;

std::string RequestFile(bool withData) {
    const std::string p =
        (std::filesystem::temp_directory_path() / (withData ? "ded-bench-register.jsonl" : "ded-bench-idle.jsonl")).string();
    std::ofstream out(p);
    if (withData) {
        out << R"({"call": "RegisterData", "args": [[[1)";
        for (int j = 1; j <= kPoints; ++j) out << ", " << j;
        out << "], [0";
        char cell[32];
        for (int j = 1; j <= kPoints; ++j) {
            std::snprintf(cell, sizeof cell, ", %.4f", std::sin(j * 0.001) * 1000 + (j % 97));
            out << cell;
        }
        out << "]]]}\n";
    }
    out << R"({"call": "Refresh"})" << '\n';
    return p;
}

// Peak resident kilobytes of one session on `requests`, or -1.
long PeakKilobytes(const std::string& requests) {
    const pid_t child = fork();
    if (child == 0) {
        std::freopen(requests.c_str(), "r", stdin);
        std::freopen("/dev/null", "w", stdout);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(DED_GRAPHCTL, DED_GRAPHCTL, "automate", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void RegisterMillionPoints(benchmark::State& state) {
    static const std::string data = RequestFile(true), idle = RequestFile(false);
    const long idleKb = PeakKilobytes(idle);
    long peakKb = 0;
    for (auto _ : state) {
        const long kb = PeakKilobytes(data);
        if (kb < 0 || idleKb < 0) {
            state.SkipWithError("graphctl automate failed");
            break;
        }
        peakKb = std::max(peakKb, kb);
    }
    state.counters["peak MB"] = static_cast<double>(peakKb) / 1024;
    state.counters["bytes a point"] = static_cast<double>(peakKb - idleKb) * 1024 / kPoints;
}

}  // namespace

BENCHMARK(RegisterMillionPoints)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
