// The zoneinfo reader: a TZif image read into a zone; a zone it accepts
// answers every query in range and serves time axis ticks and texts.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "plot/CalendarTicks.h"
#include "plot/TimeText.h"
#include "plot/ZoneRules.h"

using namespace DuzezEvivaDiroduv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    // The view refers to the fuzzer's bytes without copying them.
    const std::optional<ZoneRules> zone =
        ZoneRules::FromZoneInfo(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    // A refusal has to say why: no zone with an empty error text is a failure.
    if (!zone) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    constexpr int64_t kInstants[] = {std::numeric_limits<int64_t>::min(), -5364662400, -1, 0, 1774746000,
                                     4118083200, std::numeric_limits<int64_t>::max()};
    for (int64_t t : kInstants) {
        const int32_t offset = zone->OffsetAt(t);
        // Offsets are in seconds: the limits are one second short of 25 hours below zero and of 26
        // hours above.
        if (offset < -89999 || offset > 93599) __builtin_trap();
        const ZoneRules::Period p = zone->PeriodAt(t);
        // A period includes its begin but not its end. The largest int64 is the exception: as an
        // end it also covers t equal to it.
        if (p.begin > t || (p.end <= t && p.end != std::numeric_limits<int64_t>::max())) __builtin_trap();
        zone->AbbreviationAt(t);
        // Halving keeps the local time far from the int64 limits, leaving room to apply an offset.
        zone->UtcFromLocal(t / 2);
        IsoTimeText(static_cast<double>(t), *zone);
    }
    // An hour, three days and 400 days, so that ticks of very different steps are chosen.
    for (double span : {3600.0, 3 * 86400.0, 400 * 86400.0}) {
        TimeTickGoal g;
        g.low = 1774700000;
        g.high = g.low + span;
        g.length = 6000;
        g.zone = &*zone;
        g.textWidth = [](const std::string& s) { return 100.0 * static_cast<double>(s.size()); };
        g.textHeight = 200;
        const std::optional<TimeTicks> ticks = ChooseTimeTicks(g);
        if (!ticks) continue;
        // Ticks must lie within the view, ends included, and strictly increase, so a repeated
        // value fails too.
        for (size_t i = 0; i < ticks->values.size(); ++i)
            if (ticks->values[i] < g.low || ticks->values[i] > g.high || (i > 0 && ticks->values[i] <= ticks->values[i - 1]))
                __builtin_trap();
    }
    return 0;
}
