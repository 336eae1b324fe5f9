// The time the inputs built to cost more than their size take, each at two
// sizes, with Google Benchmark's fit of the growth: the reported BigO is
// the time per unit of size, and a small RMS says the time grows in
// proportion (a quadratic reader shows a large one). The memory of the same
// inputs is checked in tests/cli/HostileInputTest.cpp.
//   one long automate request line (bytes), a header line of commas
//   (bytes), a settings text of many names (names)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"

namespace {

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) { return fs::temp_directory_path() / ("ded-bench-hostile-" + name); }

void WriteRepeated(const fs::path& path, const std::string& head, char fill, size_t bytes, const std::string& tail) {
    std::ofstream f(path, std::ios::binary);
    f << head;
    const std::string block(1 << 16, fill);
    for (size_t done = 0; done < bytes; done += block.size())
        f.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), bytes - done)));
    f << tail;
}

bool Run(const std::string& command) {
    return std::system(("QT_QPA_PLATFORM=offscreen " + command + " >/dev/null 2>&1").c_str()) != -1;
}

void AutomateLongLine(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0));
    const fs::path input = Scratch("line-" + std::to_string(bytes));
    WriteRepeated(input, "{\"get\": \"Title\", \"pad\": \"", 'p', bytes, "\"}\n");
    const std::string command = std::string("'") + DED_GRAPHCTL + "' automate < '" + input.string() + "'";
    for (auto _ : state)
        if (!Run(command)) state.SkipWithError("graphctl automate could not be run");
    state.SetComplexityN(state.range(0));
    fs::remove(input);
}

void HeaderOfCommas(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(state.range(0));
    const fs::path input = Scratch("commas-" + std::to_string(bytes) + ".csv");
    WriteRepeated(input, "x", ',', bytes, "\n1,2\n");
    const std::string command = std::string("'") + DED_GRAPHCTL + "' render '" + input.string() + "' -o '" +
                                Scratch("commas.png").string() + "'";
    for (auto _ : state)
        if (!Run(command)) state.SkipWithError("graphctl render could not be run");
    state.SetComplexityN(state.range(0));
    fs::remove(input);
}

void SettingsManyNames(benchmark::State& state) {
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) text += "Name" + std::to_string(i) + " Long " + std::to_string(i) + "\n";
    for (auto _ : state) {
        auto bag = DuzezEvivaDiroduv::platform::PropertyTextFile::Parse(text, "bench");
        benchmark::DoNotOptimize(bag.Entries().size());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(AutomateLongLine)->Arg(24 << 20)->Arg(48 << 20)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity(benchmark::oN);
BENCHMARK(HeaderOfCommas)->Arg(6 << 20)->Arg(12 << 20)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity(benchmark::oN);
BENCHMARK(SettingsManyNames)->Arg(27500)->Arg(55000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK_MAIN();
