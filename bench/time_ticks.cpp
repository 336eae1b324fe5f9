// Choosing the ticks of a time axis in Europe/Berlin on a 12000-twip axis,
// for views from a minute to a century: the cost a drawing pays per time
// axis, with a text measure as cheap as a kept width.
#include <benchmark/benchmark.h>

#include "plot/CalendarTicks.h"

using namespace DuzezEvivaDiroduv;

namespace {

void ChooseTicks(benchmark::State& state) {
    std::string error;
    const std::optional<ZoneRules> zone = ZoneRules::Load("Europe/Berlin", error);
    if (!zone) {
        state.SkipWithError(error.c_str());
        return;
    }
    TimeTickGoal g;
    g.low = 1774700000;  // 2026-03-28, the day before a change of clock
    g.high = g.low + static_cast<double>(state.range(0));
    g.length = 12000;
    g.zone = &*zone;
    g.textWidth = [](const std::string& s) { return 100.0 * static_cast<double>(s.size()); };
    g.textHeight = 200;
    size_t ticks = 0;
    for (auto _ : state) {
        const std::optional<TimeTicks> t = ChooseTimeTicks(g);
        ticks = t ? t->values.size() : 0;
        benchmark::DoNotOptimize(ticks);
    }
    if (ticks == 0) state.SkipWithError("no ticks");
}

}  // namespace

// Spans in seconds: a minute, a day, a month, a year, a century.
BENCHMARK(ChooseTicks)->Arg(60)->Arg(86400)->Arg(30 * 86400)->Arg(365 * 86400)->Arg(3155760000);

BENCHMARK_MAIN();
