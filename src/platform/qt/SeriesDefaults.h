// What the hosts of this project (graphctl, ChartWidget) give series the
// user left open: colours from a palette readers with a colour vision
// deficiency can tell apart, and a DataNull no value comes near, so that
// every number is drawn and gaps are only the cells meant as gaps.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace DuzezEvivaDiroduv::qt {

// Tableau 10, packed red + 256 green + 65536 blue.
inline constexpr int32_t kSeriesPalette[] = {0xA7794E, 0x2B8EF2, 0x5957E1, 0xB2B776, 0x4FA159,
                                             0x48C9ED, 0xA17AB0, 0xA79DFF, 0x5F759C, 0xACB0BA};
inline constexpr int32_t SeriesColour(size_t i) { return kSeriesPalette[i % std::size(kSeriesPalette)]; }

// A missing value as the control stores it whatever its DataNull (below -1e30).
inline constexpr double kMissingValue = -1e32;

// `preferred` when no value comes within 0.1 of it (the control's own
// rule), else another value that none comes near. `eachValue(f)` calls f
// with every value; the values are read a few times over, and sorted only
// when no simple candidate is free.
template <typename EachValue>
float FreeGapValue(EachValue&& eachValue, float preferred) {
    const auto usable = [](double candidate) {
        return std::isfinite(candidate) && candidate > -1e30 && std::fabs(candidate) <= 3e38;
    };
    // The least value from 0.2 below the candidate on lies more than 0.2 above it.
    const auto free = [&](double candidate) {
        if (!usable(candidate)) return false;
        bool any = false;
        double least = 0;
        eachValue([&](double v) {
            if (v >= candidate - 0.2 && (!any || v < least)) least = v, any = true;
        });
        return !any || std::fabs(least - candidate) > 0.2;
    };
    bool any = false;
    double lowest = 0, highest = 0;
    eachValue([&](double v) {
        if (!any || v < lowest) lowest = v;
        if (!any || v > highest) highest = v;
        any = true;
    });
    if (!any || free(preferred)) return preferred;
    for (double candidate : {-9999.0, -99999.0, lowest - 1000, highest + 1000, lowest * 2 - 1000})
        if (free(static_cast<float>(candidate))) return static_cast<float>(candidate);
    // Between two values at least half a unit apart.
    std::vector<double> values;
    eachValue([&](double v) { values.push_back(v); });
    std::sort(values.begin(), values.end());
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] - values[i - 1] > 0.5 && free(static_cast<float>((values[i] + values[i - 1]) / 2)))
            return static_cast<float>((values[i] + values[i - 1]) / 2);
    return preferred;
}

}  // namespace DuzezEvivaDiroduv::qt
