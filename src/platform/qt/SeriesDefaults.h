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
// rule), else another value that none comes near.
inline float FreeGapValue(std::vector<double> values, float preferred) {
    std::sort(values.begin(), values.end());
    auto free = [&](double candidate) {
        if (!std::isfinite(candidate) || candidate <= -1e30 || std::fabs(candidate) > 3e38) return false;
        auto it = std::lower_bound(values.begin(), values.end(), candidate - 0.2);
        return it == values.end() || std::fabs(*it - candidate) > 0.2;
    };
    if (values.empty() || free(preferred)) return preferred;
    for (double candidate : {-9999.0, -99999.0, values.front() - 1000, values.back() + 1000, values.front() * 2 - 1000})
        if (free(static_cast<float>(candidate))) return static_cast<float>(candidate);
    // Between two values at least half a unit apart.
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] - values[i - 1] > 0.5 && free(static_cast<float>((values[i] + values[i - 1]) / 2)))
            return static_cast<float>((values[i] + values[i - 1]) / 2);
    return preferred;
}

}  // namespace DuzezEvivaDiroduv::qt
